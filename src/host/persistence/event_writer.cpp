#include "host/persistence/event_writer.h"

#include "framework/values/scrambler.h"
#include "framework/values/variant_text.h"
#include "framework/values/xml_names.h"
#include "host/persistence/root_element.h"
#include "host/text/xml_writer.h"
#include "tavrin/platform/implements.h"
#include "tavrin/platform/text.h"

namespace tavrin {
namespace {

class AttributeSink final : public Implements<IKVSAXAttributeSink> {
 public:
  explicit AttributeSink(XmlWriter& xml) : xml_(xml) {}

  // Objects ignore what AddAttribute answers, so its failure is raised here.
  void Collect(IKVXmlSerialize& object) {
    Check(object.AddElementAttributes(this));
    Check(result_);
  }

  HRESULT AddAttribute(BSTR name, BSTR value, LONG) override {
    if (SUCCEEDED(result_)) result_ = Guard([&] { xml_.Attribute(BstrView(name), BstrView(value)); });
    return result_;
  }

 private:
  XmlWriter& xml_;
  HRESULT result_ = S_OK;
};

class EventWriter final : public Implements<IKVSAXWriter> {
 public:
  EventWriter(XmlWriter& xml, DWORD flags, const IdentifyObject& identify)
      : xml_(xml), flags_(flags), identify_(identify) {}

  void WriteRoot(IKVXmlSerialize& root) {
    const CComBSTR type = TypeOf(root);
    xml_.StartElement(type.view());
    xml_.Attribute(xsiAttribute.view(), xsiNamespace.view());
    xml_.Attribute(typeAttribute.view(), type.view());
    WriteContent(root);
    xml_.EndElement(type.view());
  }

  HRESULT StartElement(BSTR name, IUnknown*, LONG) override {
    ++openContainers_;
    return Guard([&] { xml_.StartElement(BstrView(name)); });
  }

  HRESULT EndElement(BSTR name, IUnknown*) override {
    --openContainers_;
    return Guard([&] { xml_.EndElement(BstrView(name)); });
  }

  HRESULT WriteObject(BSTR name, IKVXmlSerialize* value, IUnknown* context, LONG reserved) override {
    return Omits(value) ? S_OK : WriteObjectItem(name, value, -1, context, reserved);
  }

  HRESULT WriteObjectItem(BSTR name, IKVXmlSerialize* value, LONG, IUnknown*, LONG) override {
    return Element(name, [&] { FillWithObject(value); });
  }

  HRESULT WriteString(BSTR name, BSTR value, IUnknown* context, LONG reserved) override {
    return Omits(value) ? S_OK : WriteStringItem(name, value, -1, context, reserved);
  }

  HRESULT WriteStringItem(BSTR name, BSTR value, LONG, IUnknown*, LONG) override {
    return Element(name, [&] {
      if (!value) xml_.Attribute(nilAttribute.view(), trueText.view());
      xml_.Text(BstrView(value));
    });
  }

  HRESULT WriteInteger(BSTR name, LONG value, IUnknown*, LONG) override {
    return Element(name, [&] { xml_.Number(value); });
  }

  HRESULT WriteUnsigned(BSTR name, ULONG value, IUnknown*, LONG) override {
    return Element(name, [&] { xml_.Number(value); });
  }

  HRESULT WriteDouble(BSTR name, double value, IUnknown*, LONG) override {
    return Element(name, [&] { xml_.Text(Describe(name, CComVariant(value)).text.view()); });
  }

  HRESULT WriteBool(BSTR name, VARIANT_BOOL value, IUnknown*, LONG) override {
    return Element(name, [&] { xml_.Text((value ? trueText : falseText).view()); });
  }

  HRESULT WriteVariant(BSTR name, VARIANT value, IUnknown*, LONG) override {
    return Element(name, [&] {
      const VariantText form = Describe(name, value);
      xml_.Attribute(BstrView(form.attributeName), BstrView(form.attributeValue));
      xml_.Text(form.text.view());
      if (IsObjectType(value.vt)) FillWithObject(CComQIPtr<IKVXmlSerialize>(value.punkVal));
    });
  }

  HRESULT WriteEncryptedBSTR(BSTR name, BSTR value, IUnknown*, LONG) override {
    if (Omits(value)) return S_OK;
    return Element(name, [&] {
      xml_.Attribute(cipherAttribute.view(), cipherName.view());
      xml_.Text(EncipherText(BstrView(value)));
    });
  }

 private:
  static CComBSTR TypeOf(IKVXmlSerialize& object) {
    CComBSTR type;
    Check(object.GetElementName(type.Out()));
    return type;
  }

  static VariantText Describe(BSTR element, const VARIANT& value) {
    try {
      return DescribeVariant(value);
    } catch (const ComError& error) {
      throw WithPlace(error, "element " + Quoted(BstrView(element)));
    }
  }

  // Only an object's own members are left out: an item of a keyed map needs both its key and its value.
  bool Omits(const void* value) const { return !value && (flags_ & xmlOmitNullValues) && openContainers_ == 0; }

  template <class Fill>
  HRESULT Element(BSTR name, Fill fill) {
    return Guard([&] {
      xml_.StartElement(BstrView(name));
      fill();
      xml_.EndElement(BstrView(name));
    });
  }

  void FillWithObject(IKVXmlSerialize* object) {
    if (!object) return;
    xml_.Attribute(typeAttribute.view(), TypeOf(*object).view());
    const auto [id, contentId] = identify_(object);
    if (id != 0) xml_.Attribute(idAttribute.view(), id);
    if (contentId != 0) {
      xml_.Attribute(contentIdAttribute.view(), contentId);
    } else {
      WriteContent(*object);
    }
  }

  void WriteContent(IKVXmlSerialize& object) {
    WriteVersion(object);
    attributes_->Collect(object);
    const int outerContainers = std::exchange(openContainers_, 0);
    Check(object.Serialize(this, nullptr));
    openContainers_ = outerContainers;
  }

  void WriteVersion(IKVXmlSerialize& object) {
    CComBSTR version;
    Check(object.GetVersion(version.Out()));
    if (version.empty() || EqualsIgnoringCase(version.view(), trackedVersion_.view())) return;
    xml_.Attribute(versionAttribute.view(), version.view());
    if ((flags_ & xmlTrackVersion) && trackedVersion_.empty()) trackedVersion_ = std::move(version);
  }

  XmlWriter& xml_;
  const DWORD flags_;
  const IdentifyObject& identify_;
  const CComPtr<AttributeSink> attributes_ = MakeObject<AttributeSink>(xml_);
  CComBSTR trackedVersion_;
  int openContainers_ = 0;  // Within the innermost object.
};

}  // namespace

void WriteEvents(IKVXmlSerialize& root, DWORD flags, const IdentifyObject& identify, XmlTextSink sink, void* state) {
  XmlWriter xml(sink, state);
  xml.Declaration();
  MakeObject<EventWriter>(xml, flags, identify)->WriteRoot(root);
  xml.Flush();
}

}  // namespace tavrin
