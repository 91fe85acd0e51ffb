// Persistence through the document model: an object writes itself into, and reads itself from, an element of the
// host's XML tree.
#pragma once

#include "tavrin/platform/unknown.h"

struct IXMLDOMNode;

namespace tavrin {

struct ISPersistXml : IUnknown {
  static constexpr IID iid = "{F5A84C20-95EE-11D4-8A35-00C0DF24307F}"_guid;

  // The interfaces that the object answers, in its own order. The caller frees the block with CoTaskMemFree.
  virtual HRESULT GetInterfaceIIDs(ULONG* count, IID** interfaceIds) = 0;
  // The name that "xsi:type" carries, whether or not it is registered.
  virtual HRESULT GetProgID(BSTR* progId) = 0;
  // `context` is an IXmlPersistContext, or null. `flag` is not used.
  virtual HRESULT Save(IXMLDOMNode* element, LONG flag, IUnknown* context) = 0;
  virtual HRESULT Load(IXMLDOMNode* element, IUnknown* context) = 0;
  virtual HRESULT GetPersistFlags(LONG* flags) = 0;
};

// Lets a context write an object as a reference to an earlier one with the same content.
struct ISPersistXmlContentReference : IUnknown {
  static constexpr IID iid = "{C66EBA20-1CA0-474D-86C1-454F48A56168}"_guid;

  // Equality both ways. S_FALSE for an object of another kind.
  virtual HRESULT IsEqualContent(IUnknown* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT CloneContent(IUnknown** clone) = 0;
  virtual HRESULT UnusedSlot5() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot6() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot7() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot8() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot9() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot10() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot11() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot12() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot13() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot14() { return E_NOTIMPL; }
};

// Supplied by the host.
struct IXmlObjectFactory : IUnknown {
  static constexpr IID iid = "{FBCC73B4-B3F6-11D4-9E2E-00902741EE80}"_guid;

  // CLASS_E_CLASSNOTAVAILABLE, or success without an object, sends the library on to the registered ProgIDs.
  virtual HRESULT CreateObject(BSTR type, BSTR version, REFIID interfaceId, void** object) = 0;
};

// The bits of IXmlPersistContext::GetFlags.
enum XmlPersistFlags : DWORD {
  xmlOmitNullValues = 1,     // A null string or child has no element.
  xmlContentReferences = 2,  // An object whose content the context holds is written as a reference.
  xmlTrackVersion = 4,       // An element of the context's current version has no "version" attribute.
};

// Supplied by the host: all the state of one save or load.
struct IXmlPersistContext : IUnknown {
  static constexpr IID iid = "{5E9F5FBF-8470-44A1-AC51-636261B917F2}"_guid;

  virtual HRESULT UnusedSlot3() { return E_NOTIMPL; }
  // The "id" of an object being saved; 0 for none.
  virtual HRESULT GetObjectId(IUnknown* object, LONG* id) = 0;
  // The object known under an "id", or null.
  virtual HRESULT FindObjectById(LONG id, IUnknown** object) = 0;
  // Announces a new object before it is loaded; `id` is 0 when its element has none.
  virtual HRESULT RegisterLoadedObject(LONG id, IUnknown* object) = 0;
  virtual HRESULT UnusedSlot7() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot8() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot9() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot10() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot11() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot12() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot13() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot14() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot15() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot16() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot17() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot18() { return E_NOTIMPL; }
  virtual HRESULT GetFlags(DWORD* flags) = 0;
  virtual HRESULT UnusedSlot20() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot21() { return E_NOTIMPL; }
  virtual HRESULT GetObjectFactory(IXmlObjectFactory** factory) = 0;
  // Success with a value above 0 has the object written as a "content-id" alone.
  virtual HRESULT GetContentId(IUnknown* object, LONG* contentId) = 0;
  virtual HRESULT FindObjectByContentId(LONG contentId, IUnknown** object) = 0;
  // Announces an object before its content is written, or read.
  virtual HRESULT RegisterObject(LONG id, IUnknown* object) = 0;
  virtual HRESULT GetCurrentVersion(BSTR* version) = 0;
  virtual HRESULT PutCurrentVersion(BSTR version) = 0;
};

}  // namespace tavrin
