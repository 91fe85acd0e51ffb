// The two XML engines: each walks the class's member table and leaves the values to the serializers.

#include <algorithm>

#include "framework/model/model_object.h"
#include "framework/nesting_guard.h"
#include "framework/persistence/serializers.h"
#include "tavrin/platform/memory.h"

namespace tavrin {
namespace {

struct FoundElement {
  const ElementMapEntry* entry = nullptr;
  std::u16string_view below;

  explicit operator bool() const { return entry != nullptr; }
  const _sax_util::CSAXElementSerializer* operator->() const { return entry->serializer; }
};

// The row that the first segment of a path names. A base part's rows come first, and so win.
FoundElement FindElementEntry(std::span<const ElementMapEntry> map, LPCOLESTR path) {
  if (!path) return {};
  LPCOLESTR end = path;
  while (*end && *end != u'/') ++end;
  const std::u16string_view head(path, end);
  const std::u16string_view below = *end ? end + 1 : end;
  const auto entry = std::ranges::find_if(map, [&](const ElementMapEntry& row) { return row.name == head; });
  if (entry == map.end() || (!below.empty() && !entry->serializer->Knows(below))) return {};
  return {&*entry, below};
}

HRESULT HandOut(std::u16string_view text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return Guard([&] { *out = CComBSTR(text).Detach(); });
}

}  // namespace

HRESULT ModelObject::GetInterfaceIIDs(ULONG* count, IID** interfaceIds) {
  if (!count || !interfaceIds) return E_POINTER;
  *count = 0;
  *interfaceIds = nullptr;
  return Guard([&] {
    const std::span<const InterfaceMapEntry> map = Info().interfaces;
    CComHeapPtr<IID> block(map.size());
    std::ranges::transform(map, block.get(), &InterfaceMapEntry::iid);
    *count = static_cast<ULONG>(map.size());
    *interfaceIds = block.Detach();
  });
}

HRESULT ModelObject::GetProgID(BSTR* progId) { return HandOut(Info().progId, progId); }

HRESULT ModelObject::GetPersistFlags(LONG* flags) {
  if (flags) *flags = 1;
  return S_OK;
}

HRESULT ModelObject::Save(IXMLDOMNode* element, LONG /*flag*/, IUnknown* context) {
  return Guard([&] {
    const CComQIPtr<IXMLDOMElement> own(element);
    if (!own) throw ComError(E_INVALIDARG);
    const NestingGuard nesting;
    SaveOrLoadXml(*own, false, context);
  });
}

HRESULT ModelObject::Load(IXMLDOMNode* element, IUnknown* context) {
  return Guard([&] {
    const CComQIPtr<IXMLDOMElement> own(element);
    if (!own) throw ComError(E_INVALIDARG);
    const NestingGuard nesting(static_cast<ISPersistXml*>(this));
    SaveOrLoadXml(*own, true, context);
  });
}

void ModelObject::SaveOrLoadXml(IXMLDOMElement& element, bool loading, IUnknown* context) {
  const _xml_util::PersistContext persistContext(context);
  ObjectData& data = Data();
  if (loading) {
    const _xml_util::ElementReader reader(element, persistContext);
    for (const ElementMapEntry& row : Info().members.document) row.serializer->Load(reader, row.name, row.member(data));
    return;
  }
  CComPtr<IXMLDOMDocument> document;
  Check(element.get_ownerDocument(document.Out()));
  if (!document) throw ComError(E_INVALIDARG);
  const _xml_util::ElementWriter writer(element, *document, persistContext);
  _xml_util::WriteVersionAttribute(writer);
  for (const ElementMapEntry& row : Info().members.document) row.serializer->Save(writer, row.name, row.member(data));
}

HRESULT ModelObject::GetElementName(BSTR* name) { return GetProgID(name); }

HRESULT ModelObject::GetVersion(BSTR* version) { return HandOut(_xml_util::currentVersion.view(), version); }

HRESULT ModelObject::AddElementAttributes(IKVSAXAttributeSink* /*sink*/) { return S_OK; }

HRESULT ModelObject::Serialize(IKVSAXWriter* writer, IUnknown* context) {
  if (!writer) return E_INVALIDARG;
  return Guard([&] {
    const NestingGuard nesting;
    const _sax_util::EventWriter events(*writer, context);
    ObjectData& data = Data();
    for (const ElementMapEntry& row : Info().members.events) row.serializer->Write(events, row.name, row.member(data));
  });
}

HRESULT ModelObject::GetElementValueType(LPCOLESTR name, void* /*hint*/, SAXValueType* type) {
  if (!type) return E_POINTER;
  if (!name || !*name) {
    *type = SAXValueType::object;
    ObjectData& data = Data();
    for (const ElementMapEntry& row : Info().members.events) row.serializer->Reset(row.member(data));
    return S_OK;
  }
  const FoundElement found = FindElementEntry(Info().members.events, name);
  *type = found ? found->GetValueType(found.below) : SAXValueType::container;
  return found ? S_OK : S_FALSE;
}

HRESULT ModelObject::OnEndElement(LPCOLESTR name) {
  if (!name || !*name) return S_OK;
  const FoundElement found = FindElementEntry(Info().members.events, name);
  if (!found) return S_FALSE;
  return Guard([&] { found->OnEndElement(found.entry->member(Data()), found.below); });
}

HRESULT ModelObject::SetValue(LPCOLESTR name, const _sax_util::EventValue& value) {
  const FoundElement found = FindElementEntry(Info().members.events, name);
  if (!found) return E_UNEXPECTED;
  return Guard([&] { found->SetValue(found.entry->member(Data()), found.below, value); });
}

HRESULT ModelObject::OnObjectValue(LPCOLESTR name, IUnknown* value) { return SetValue(name, value); }
HRESULT ModelObject::OnStringValue(LPCOLESTR name, BSTR value) { return SetValue(name, value); }
HRESULT ModelObject::OnIntegerValue(LPCOLESTR name, LONG value) { return SetValue(name, value); }
HRESULT ModelObject::OnUnsignedValue(LPCOLESTR name, ULONG value) { return SetValue(name, value); }
HRESULT ModelObject::OnDoubleValue(LPCOLESTR name, double value) { return SetValue(name, value); }
HRESULT ModelObject::OnVariantValue(LPCOLESTR name, VARIANT value) { return SetValue(name, &value); }
HRESULT ModelObject::OnBoolValue(LPCOLESTR name, VARIANT_BOOL value) { return SetValue(name, value != VARIANT_FALSE); }

}  // namespace tavrin
