#include <optional>
#include <string>

#include "framework/errors.h"
#include "framework/nesting_guard.h"
#include "framework/persistence/document.h"
#include "framework/values/xml_names.h"
#include "tavrin/platform/activation.h"
#include "tavrin/platform/text.h"

namespace tavrin::_xml_util {
namespace {

// Empty when the context has no version, or cannot tell.
CComBSTR VersionOf(const PersistContext& context) {
  CComBSTR version;
  return SUCCEEDED(context->GetCurrentVersion(version.Out())) ? std::move(version) : nullptr;
}

// The element's own version, else the context's, else "1". A context without a version takes it.
CComBSTR ReadVersion(IXMLDOMElement& element, const PersistContext& context) {
  CComBSTR version = ReadAttribute(element, versionAttribute);
  if (version.empty()) version = nullptr;
  if (!context) return version;
  if (CComBSTR current = VersionOf(context); !current.empty()) return version ? version : current;
  if (!version) version = u"1";
  context->PutCurrentVersion(version);
  return version;
}

// Gives the element the object's ids. True when it thereby refers to content that is already written.
bool WriteReference(const ElementWriter& element, ISPersistXml& object) {
  const PersistContext& context = element.context();
  LONG id = 0;
  if (context) context->GetObjectId(&object, &id);
  if (id == 0) return false;
  element.SetAttribute(idAttribute, id);

  DWORD flags = 0;
  context->GetFlags(&flags);
  if ((flags & xmlContentReferences) == 0) return false;
  if (LONG contentId = 0; SUCCEEDED(context->GetContentId(&object, &contentId)) && contentId > 0) {
    element.SetAttribute(contentIdAttribute, contentId);
    return true;
  }
  context->RegisterObject(id, &object);
  return false;
}

[[noreturn]] void ThrowAt(IXMLDOMElement& element, HRESULT hr, std::u16string_view what,
                          SourceLocation where = SourceLocation::Current()) {
  CComBSTR name;
  element.get_tagName(name.Out());
  ThrowWithMessage(hr, std::u16string(what).append(u" in element ").append(name.view()), where);
}

std::optional<LONG> ReadId(IXMLDOMElement& element, const StaticBSTR& attribute) {
  CComVariant id = ReadAttribute(element, attribute);
  if (!id.bstrVal) return std::nullopt;
  if (const HRESULT hr = VariantChangeType(&id, &id, 0, VT_I4); FAILED(hr)) ThrowAt(element, hr, attribute.view());
  return id.lVal;
}

// The object that the context knows under the element's id or content id, or null.
CComPtr<ISPersistXml> FindKnownObject(IXMLDOMElement& element, std::optional<LONG> id, const PersistContext& context) {
  CComPtr<IUnknown> known;
  if (id) context->FindObjectById(*id, known.Out());
  CComPtr<ISPersistXml> object = CComQIPtr<ISPersistXml>(known);
  if (!object) {
    if (const auto contentId = ReadId(element, contentIdAttribute)) {
      context->FindObjectByContentId(*contentId, known.Out());
      object = CComQIPtr<ISPersistXml>(known);
    }
  }
  if (object && NestingGuard::IsBeingLoaded(object.get()))
    ThrowAt(element, E_FAIL, u"reference to an enclosing object");
  return object;
}

// The version is appended, so a class of this library, registered without one, is found only when there is none.
HRESULT CreateObjectFromProgID(const CComBSTR& type, const CComBSTR& version, CComPtr<ISPersistXml>& object) {
  std::u16string progId(type.view());
  if (!version.empty()) progId.append(u".").append(version.view());
  CLSID classId = {};
  const HRESULT hr = CLSIDFromProgID(progId.c_str(), &classId);
  return FAILED(hr) ? hr : CreateInstance(classId, object);
}

CComPtr<ISPersistXml> CreatePersistentObject(IXMLDOMElement& element, const CComBSTR& type,
                                             const PersistContext& context) {
  const CComBSTR version = ReadVersion(element, context);
  CComPtr<IXmlObjectFactory> factory;
  if (context) context->GetObjectFactory(factory.Out());

  CComPtr<ISPersistXml> object;
  if (factory) {
    const HRESULT hr = factory->CreateObject(type, version, ISPersistXml::iid, object.OutVoid());
    if (FAILED(hr) && hr != CLASS_E_CLASSNOTAVAILABLE) {
      const ComError error = MakeComError(hr);
      if (error.ErrorInfo()) throw ComError(error);
      ThrowAt(element, hr, type.view());
    }
  }
  if (!object) {
    if (const HRESULT hr = CreateObjectFromProgID(type, version, object); FAILED(hr)) ThrowAt(element, hr, type.view());
  }
  return object;
}

}  // namespace

void WriteVersionAttribute(const ElementWriter& element) {
  const PersistContext& context = element.context();
  const CComBSTR tracked = context.Has(xmlTrackVersion) ? VersionOf(context) : nullptr;
  if (EqualsIgnoringCase(tracked.view(), currentVersion.view())) return;
  element.SetAttribute(versionAttribute, currentVersion);
  if (context && tracked.empty()) context->PutCurrentVersion(currentVersion);
}

void SaveObjectElement(const ElementWriter& element, IUnknown* object) {
  const CComQIPtr<ISPersistXml> persistent(object);
  if (!persistent) return;
  CComBSTR type;
  Check(persistent->GetProgID(type.Out()));
  element.SetAttribute(typeAttribute, type);
  if (!WriteReference(element, *persistent)) Check(persistent->Save(&element.element(), 1, element.context().given()));
}

void SaveChildObject(const ElementWriter& parent, const StaticBSTR& name, IUnknown* object) {
  const CComQIPtr<ISPersistXml> persistent(object);
  if (!persistent && parent.context().Has(xmlOmitNullValues)) return;
  parent.AppendElement(name, [&](const ElementWriter& element) { SaveObjectElement(element, persistent); });
}

CComPtr<ISPersistXml> LoadObjectElement(IXMLDOMElement* element, const PersistContext& context) {
  if (!element) return nullptr;
  std::optional<LONG> id;
  if (context) {
    id = ReadId(*element, idAttribute);
    if (CComPtr<ISPersistXml> known = FindKnownObject(*element, id, context)) return known;
  }

  const CComBSTR type = ReadAttribute(*element, typeAttribute);
  if (!type) return nullptr;
  CComPtr<ISPersistXml> object = CreatePersistentObject(*element, type, context);
  if (context) {
    context->RegisterLoadedObject(id.value_or(0), object);
    context->RegisterObject(id.value_or(0), object);
  }
  const NestingGuard loading(object.get());
  Check(object->Load(element, context.given()));
  return object;
}

CComPtr<ISPersistXml> LoadChildObject(const ElementReader& parent, const StaticBSTR& name) {
  return LoadObjectElement(parent.FindChildElement(name), parent.context());
}

}  // namespace tavrin::_xml_util
