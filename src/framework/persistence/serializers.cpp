#include "framework/persistence/serializers.h"

#include <cstring>
#include <string>

#include "framework/errors.h"

namespace tavrin::_sax_util {
namespace {

using namespace _xml_util;

// One specialisation for each type of value: how it is written and read on the two paths.
template <SAXValueType type>
struct Form;

template <>
struct Form<SAXValueType::integer> {
  static void Save(const ElementWriter& parent, const StaticBSTR& name, std::integral auto value) {
    WriteElementLong(parent, name, static_cast<LONG>(value));
  }
  template <std::integral Integer>
  static void Load(const ElementReader& parent, const StaticBSTR& name, Integer& member) {
    if constexpr (std::same_as<Integer, SHORT>) {
      member = ReadElementShort(parent, name);
    } else {
      member = static_cast<Integer>(ReadElementLong(parent, name));
    }
  }
  static void Write(const EventWriter& writer, BSTR name, std::integral auto value) {
    writer.WriteInteger(name, static_cast<LONG>(value));
  }
  // On this path a short member takes the low 16 bits without complaint.
  template <std::integral Integer>
  static void Set(Integer& member, const EventValue& value) {
    member = static_cast<Integer>(Expect<LONG>(value));
  }
};

template <>
struct Form<SAXValueType::real> {
  static constexpr auto Save = WriteElementDouble;
  static void Load(const ElementReader& parent, const StaticBSTR& name, double& member) {
    member = ReadElementDouble(parent, name);
  }
  static void Write(const EventWriter& writer, BSTR name, double value) { writer.WriteDouble(name, value); }
  static void Set(double& member, const EventValue& value) { member = Expect<double>(value); }
};

template <>
struct Form<SAXValueType::boolean> {
  static void Save(const ElementWriter& parent, const StaticBSTR& name, auto flag) {
    WriteElementBool(parent, name, static_cast<bool>(flag));
  }
  static void Load(const ElementReader& parent, const StaticBSTR& name, auto& member) {
    member = ReadElementBool(parent, name);
  }
  static void Write(const EventWriter& writer, BSTR name, auto flag) {
    writer.WriteBool(name, static_cast<bool>(flag));
  }
  static void Set(auto& member, const EventValue& value) { member = Expect<bool>(value); }
};

template <>
struct Form<SAXValueType::variant> {
  static constexpr auto Save = WriteElementVariant;
  static void Load(const ElementReader& parent, const StaticBSTR& name, CComVariant& member) {
    member = ReadElementVariant(parent, name);
  }
  static void Write(const EventWriter& writer, BSTR name, const VARIANT& value) { writer.WriteVariant(name, value); }
  static void Set(CComVariant& member, const EventValue& value) {
    if (IUnknown* const* object = std::get_if<IUnknown*>(&value)) {
      member = *object ? CComVariant(*object) : CComVariant();
    } else {
      Check(VariantCopyInd(&member, Expect<const VARIANT*>(value)));
    }
  }
};

template <>
struct Form<SAXValueType::string> {
  static constexpr auto Save = WriteElementBSTR;
  static void Load(const ElementReader& parent, const StaticBSTR& name, CComBSTR& member) {
    member = ReadElementBSTR(parent, name);
  }
  static void Write(const EventWriter& writer, BSTR name, BSTR value) { writer.WriteString(name, value); }
  static void Set(CComBSTR& member, const EventValue& value) { member = Expect<BSTR>(value); }
};

template <>
struct Form<SAXValueType::encipheredString> : Form<SAXValueType::string> {
  static constexpr auto Save = WriteEncryptedString;
  static void Load(const ElementReader& parent, const StaticBSTR& name, CComBSTR& member) {
    member = ReadEncryptedString(parent, name);
  }
  static void Write(const EventWriter& writer, BSTR name, BSTR value) { writer.WriteEncryptedBSTR(name, value); }
};

LONG EnumValue(const void* member) {
  LONG value = 0;
  std::memcpy(&value, member, sizeof value);
  return value;
}

}  // namespace

template <class Member, SAXValueType valueType>
void ScalarSerializer<Member, valueType>::Save(const ElementWriter& parent, const StaticBSTR& name,
                                               const void* member) const {
  Form<valueType>::Save(parent, name, this->ValueOf(member));
}

template <class Member, SAXValueType valueType>
void ScalarSerializer<Member, valueType>::Load(const ElementReader& parent, const StaticBSTR& name,
                                               void* member) const {
  Form<valueType>::Load(parent, name, this->ValueOf(member));
}

template <class Member, SAXValueType valueType>
void ScalarSerializer<Member, valueType>::Write(const EventWriter& writer, const StaticBSTR& name,
                                                const void* member) const {
  Form<valueType>::Write(writer, name, this->ValueOf(member));
}

template <class Member, SAXValueType valueType>
void ScalarSerializer<Member, valueType>::SetValue(void* member, std::u16string_view /*below*/,
                                                   const EventValue& value) const {
  Form<valueType>::Set(this->ValueOf(member), value);
}

template class ScalarSerializer<SHORT, SAXValueType::integer>;
template class ScalarSerializer<LONG, SAXValueType::integer>;
template class ScalarSerializer<OLE_COLOR, SAXValueType::integer>;
template class ScalarSerializer<double, SAXValueType::real>;
template class ScalarSerializer<bool, SAXValueType::boolean>;
template class ScalarSerializer<RawFlag, SAXValueType::boolean>;
template class ScalarSerializer<CComVariant, SAXValueType::variant>;
template class ScalarSerializer<CComBSTR, SAXValueType::string>;
template class ScalarSerializer<CComBSTR, SAXValueType::encipheredString>;

void EnumSerializer::Save(const ElementWriter& parent, const StaticBSTR& name, const void* member) const {
  WriteElementBSTR(parent, name, tags_.ValueToTag(EnumValue(member)));
}

void EnumSerializer::Load(const ElementReader& parent, const StaticBSTR& name, void* member) const {
  Store(member, ReadElementBSTR(parent, name).view());
}

void EnumSerializer::Write(const EventWriter& writer, const StaticBSTR& name, const void* member) const {
  writer.WriteString(name, tags_.ValueToTag(EnumValue(member)));
}

void EnumSerializer::SetValue(void* member, std::u16string_view /*below*/, const EventValue& value) const {
  Store(member, TextView(Expect<BSTR>(value)));
}

void EnumSerializer::Store(void* member, std::u16string_view tag) const {
  const LONG value = tags_.TagToValue(tag, EnumValue(member));
  std::memcpy(member, &value, sizeof value);
}

void QueryLoadedObject(IUnknown* object, REFIID interfaceId, void** held, std::u16string_view element) {
  if (!object) return;
  const HRESULT hr = object->QueryInterface(interfaceId, held);
  if (SUCCEEDED(hr)) return;
  CComBSTR type;
  if (const CComQIPtr<ISPersistXml> persistent(object); persistent) persistent->GetProgID(type.Out());
  std::u16string what(type.view());
  if (!element.empty()) what.append(u" in element ").append(element);
  ThrowWithMessage(hr, what);
}

}  // namespace tavrin::_sax_util
