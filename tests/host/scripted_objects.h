// Objects that are only a script of events, for what no class of the library does.
#pragma once

#include <functional>
#include <vector>

#include "tavrin/framework/xml_events.h"
#include "tavrin/platform/implements.h"

namespace tavrin::test {

inline constexpr StaticBSTR member = u"V";

class Source final : public Implements<IKVXmlSerialize> {
 public:
  using Script = std::function<HRESULT(IKVSAXWriter&)>;

  explicit Source(Script script) : script_(std::move(script)) {}

  HRESULT GetElementName(BSTR* name) override { return CComBSTR(u"Source").CopyTo(name); }
  HRESULT GetVersion(BSTR* version) override { return CComBSTR(u"2").CopyTo(version); }
  HRESULT AddElementAttributes(IKVSAXAttributeSink* sink) override {
    return sink->AddAttribute(CComBSTR(u"own"), CComBSTR(u"last"), 0);
  }
  HRESULT Serialize(IKVSAXWriter* writer, IUnknown*) override { return script_(*writer); }

 private:
  Script script_;
};

// Has one member, "V", of a given type.
class Target final : public Implements<IKVSAXEventHandler> {
 public:
  explicit Target(SAXValueType type) : type_(type) {}

  HRESULT GetElementValueType(LPCOLESTR name, void*, SAXValueType* type) override {
    *type = type_;
    return name == member.view() ? S_OK : S_FALSE;
  }
  HRESULT OnEndElement(LPCOLESTR) override { return S_OK; }
  HRESULT OnObjectValue(LPCOLESTR, IUnknown* object) override { return Store(object); }
  HRESULT OnStringValue(LPCOLESTR, BSTR text) override { return Store(text); }
  HRESULT OnIntegerValue(LPCOLESTR, LONG number) override { return Store(number); }
  HRESULT OnUnsignedValue(LPCOLESTR, ULONG number) override { return Store(static_cast<double>(number)); }
  HRESULT OnDoubleValue(LPCOLESTR, double number) override { return Store(number); }
  HRESULT OnVariantValue(LPCOLESTR, VARIANT variant) override { return Store(variant); }
  HRESULT OnBoolValue(LPCOLESTR, VARIANT_BOOL flag) override { return Store(flag == VARIANT_TRUE); }

  std::vector<CComVariant> values;

 private:
  HRESULT Store(CComVariant value) {
    values.push_back(std::move(value));
    return S_OK;
  }

  SAXValueType type_;
};

}  // namespace tavrin::test
