#include "tavrin/siblings/byte_data.h"

#include "siblings/base64.h"
#include "siblings/sibling.h"

namespace tavrin {
namespace {

constexpr VARTYPE byteArray = VT_ARRAY | VT_UI1;

std::span<const BYTE> BytesIn(const VARIANT& value) {
  const VARIANT view = DereferenceVariant(value);
  if (view.vt == VT_EMPTY || (view.vt == byteArray && !view.parray)) return {};
  if (view.vt != byteArray) throw ComError(DISP_E_TYPEMISMATCH);
  return {static_cast<const BYTE*>(view.parray->pvData), view.parray->rgsabound->cElements};
}

CComVariant ArrayOf(std::span<const BYTE> bytes) {
  CComVariant array;
  if (bytes.empty()) return array;
  array.parray = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
  if (!array.parray) throw std::bad_alloc();
  array.vt = byteArray;
  std::ranges::copy(bytes, static_cast<BYTE*>(array.parray->pvData));
  return array;
}

class Base64Serializer final : public _sax_util::SerializerOf<CComVariant, SAXValueType::string> {
 public:
  void Save(const _xml_util::ElementWriter& parent, const StaticBSTR& name, const void* member) const override {
    _xml_util::WriteElementBSTR(parent, name, TextOf(member));
  }

  void Load(const _xml_util::ElementReader& parent, const StaticBSTR& name, void* member) const override {
    Store(member, _xml_util::ReadElementBSTR(parent, name));
  }

  void Write(const _sax_util::EventWriter& writer, const StaticBSTR& name, const void* member) const override {
    writer.WriteString(name, TextOf(member));
  }

  void SetValue(void* member, std::u16string_view /*below*/, const _sax_util::EventValue& value) const override {
    Store(member, _sax_util::Expect<BSTR>(value));
  }

 private:
  static CComBSTR TextOf(const void* member) { return CComBSTR(ToBase64(BytesIn(ValueOf(member)))); }

  static void Store(void* member, BSTR text) {
    const auto bytes = FromBase64(TextView(text));
    if (!bytes) ThrowModuleError(E_INVALIDARG, u"The text of the element Bytes is not base64.");
    ValueOf(member) = ArrayOf(*bytes);
  }
};

}  // namespace

template <>
struct Description<IKVXByteData> : DualInterface<IKVXByteData> {
  static constexpr GUID library = LIBID_Pellam;
  static constexpr Slots slots[] = {CloneableMembers(u"Other"), TAVRIN_PROPERTY(Bytes, 1)};
};

struct ByteDataPart : DataPart<ByteDataPart, IKVXByteData> {
  CComVariant Bytes;

  // As one block, not element by element.
  Comparison EqualBytes(IKVXByteData& other) const {
    CComVariant theirs;
    const HRESULT hr = Check(other.get_Bytes(theirs.Out()));
    return {std::ranges::equal(BytesIn(Bytes), BytesIn(theirs)), hr};
  }

  static constexpr Member members[] = {
      TAVRIN_MEMBER(Bytes).Serializer<Base64Serializer>().CompareWith<&Self::EqualBytes>(),
  };
};

class ByteData final : public Model<IKVXByteData, ByteDataPart> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ByteData, .name = u"ByteData"};
  using Interfaces = SiblingInterfaces<IKVXByteData>;

  HRESULT get_Bytes(VARIANT* value) override { return Bytes.CopyTo(value); }
  HRESULT put_Bytes(VARIANT value) override {
    return Guard([&] { Bytes = ArrayOf(BytesIn(value)); });
  }
};
template ClassObject& ClassOf<ByteData>();

}  // namespace tavrin
