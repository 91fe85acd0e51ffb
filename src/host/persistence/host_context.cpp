#include "host/persistence/host_context.h"

#include "framework/values/xml_names.h"
#include "host/failure.h"
#include "tavrin/platform/nesting.h"

namespace tavrin {

template <class Body>
HRESULT HostContext::KeepingFailure(Body body) {
  if (failure_) return failure_->Error();
  const HRESULT hr = Guard(body);
  if (FAILED(hr)) failure_ = MakeComError(hr);
  return hr;
}

template <class Result, class Body>
HRESULT HostContext::Answer(Result* out, Body body) {
  if (!out) return E_POINTER;
  *out = {};
  return KeepingFailure([&] { *out = body(); });
}

template <class Lookup>
auto HostContext::Resolving(Reference reference, Lookup lookup) {
  try {
    return lookup();
  } catch (const UnresolvedReference&) {
    unresolved_ = reference;
    throw;
  }
}

void HostContext::Finish(HRESULT result) const {
  if (failure_) throw *failure_;
  Check(result);
}

HRESULT HostContext::GetFlags(DWORD* flags) {
  if (!flags) return E_POINTER;
  *flags = flags_;
  return S_OK;
}

HRESULT HostContext::GetCurrentVersion(BSTR* version) {
  return Answer(version, [&] { return CComBSTR(version_).Detach(); });
}

HRESULT HostContext::PutCurrentVersion(BSTR version) {
  return KeepingFailure([&] {
    if (version_.view() != BstrView(version)) version_ = CComBSTR(BstrView(version));
  });
}

HRESULT HostContext::GetObjectId(IUnknown* object, LONG* id) {
  return Answer(id, [&] { return saved_.IdOf(object); });
}

HRESULT HostContext::GetContentId(IUnknown* object, LONG* contentId) {
  return Answer(contentId, [&] { return saved_.ContentIdOf(object); });
}

HRESULT HostContext::FindObjectById(LONG id, IUnknown** object) {
  return Answer(object, [&] {
    CloseFinishedObjects();
    CComPtr<IUnknown> known = Resolving({idAttribute, id}, [&] { return loaded_.Find(id); });
    newId_ = known ? 0 : id;
    return known.Detach();
  });
}

HRESULT HostContext::FindObjectByContentId(LONG contentId, IUnknown** object) {
  return Answer(object, [&] {
    CloseFinishedObjects();
    const LONG id = std::exchange(newId_, 0);
    return Resolving({contentIdAttribute, contentId}, [&] { return loaded_.CopyContent(contentId, id); }).Detach();
  });
}

HRESULT HostContext::GetObjectFactory(IXmlObjectFactory** factory) {
  return CComPtr<IXmlObjectFactory>(this).CopyTo(factory);
}

HRESULT HostContext::CreateObject(BSTR type, BSTR /*version*/, REFIID interfaceId, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (failure_) return ComErrorToHResult(*failure_);
  return Guard([&] {
    CloseFinishedObjects();
    try {
      factory_.Create(BstrView(type), interfaceId, object);
    } catch (const ComError&) {
      refusedType_ = CComBSTR(BstrView(type));
      throw;
    }
  });
}

HRESULT HostContext::RegisterLoadedObject(LONG id, IUnknown* object) {
  return KeepingFailure([&] {
    newId_ = 0;
    loaded_.Open(id, object);
    ownerDepths_.push_back(depth_);
  });
}

// No call says that an object is loaded. It is once the library asks for something no deeper than where it began.
void HostContext::CloseFinishedObjects() {
  const NestingFrame* frame = *InnermostNestingFrame();
  depth_ = frame ? frame->depth : 0;
  for (; !ownerDepths_.empty() && ownerDepths_.back() >= depth_; ownerDepths_.pop_back()) loaded_.Close();
}

}  // namespace tavrin
