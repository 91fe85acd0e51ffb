#pragma once

#include <optional>
#include <vector>

#include "host/persistence/loaded_objects.h"
#include "host/persistence/object_factory.h"
#include "host/persistence/saved_objects.h"
#include "tavrin/framework/persist_xml.h"
#include "tavrin/platform/bstr.h"
#include "tavrin/platform/error_info.h"
#include "tavrin/platform/implements.h"

namespace tavrin {

// The state of one save or load on the document path, and its factory.
//
// The library ignores the result of most of these calls. So the first failure is kept: it ends a load at the next
// CreateObject, which a reference that was not resolved leads to, and Finish throws it.
class HostContext final : public Implements<IXmlPersistContext, IXmlObjectFactory> {
 public:
  // A host that brings its own tree tells no size, and is taken to have read a large text.
  explicit HostContext(DWORD flags, std::size_t textSize = 16U << 20U) : flags_(flags), loaded_(textSize) {}

  // Throws if the save or load that gave this result did not go well.
  void Finish(HRESULT result) const;
  // The type for which CreateObject failed, if it did.
  std::u16string_view refusedType() const { return refusedType_.view(); }

  // An "id" or "content-id", and the number that it gave.
  struct Reference {
    StaticBSTR attribute;
    LONG number;
  };
  // The reference that could not be resolved, if one failed.
  const std::optional<Reference>& unresolved() const { return unresolved_; }

  HRESULT GetObjectId(IUnknown* object, LONG* id) override;
  HRESULT FindObjectById(LONG id, IUnknown** object) override;
  HRESULT RegisterLoadedObject(LONG id, IUnknown* object) override;
  HRESULT GetFlags(DWORD* flags) override;
  HRESULT GetObjectFactory(IXmlObjectFactory** factory) override;
  HRESULT GetContentId(IUnknown* object, LONG* contentId) override;
  HRESULT FindObjectByContentId(LONG contentId, IUnknown** object) override;
  HRESULT RegisterObject(LONG, IUnknown*) override { return S_OK; }  // GetContentId and RegisterLoadedObject tell all.
  HRESULT GetCurrentVersion(BSTR* version) override;
  HRESULT PutCurrentVersion(BSTR version) override;

  HRESULT CreateObject(BSTR type, BSTR version, REFIID interfaceId, void** object) override;

 private:
  template <class Body>
  HRESULT KeepingFailure(Body body);
  template <class Result, class Body>
  HRESULT Answer(Result* out, Body body);
  template <class Lookup>
  auto Resolving(Reference reference, Lookup lookup);
  void CloseFinishedObjects();

  const DWORD flags_;
  CComBSTR version_;
  std::optional<ComError> failure_;
  SavedObjects saved_;

  ObjectFactory factory_;
  CComBSTR refusedType_;
  std::optional<Reference> unresolved_;
  LoadedObjects loaded_;
  LONG newId_ = 0;                     // The "id" of the element being read, if it names no object yet.
  unsigned depth_ = 0;                 // The nesting depth of the object that holds that element.
  std::vector<unsigned> ownerDepths_;  // The same for each open object of `loaded_`.
};

}  // namespace tavrin
