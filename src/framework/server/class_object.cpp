#include "framework/server/class_object.h"

#include "framework/model/model_object.h"
#include "framework/server/module.h"

namespace tavrin {

ITypeInfo& ClassObject::TypeInfo() {
  ITypeInfo* known = typeInfo_.load(std::memory_order_acquire);
  if (known) return *known;
  CComPtr<ITypeInfo> loaded = ModuleTypeInfo(info_.mainInterface);
  return typeInfo_.compare_exchange_strong(known, loaded, std::memory_order_acq_rel) ? *loaded.Detach() : *known;
}

void ClassObject::ReleaseTypeInfo() { CComPtr<ITypeInfo>::Adopt(typeInfo_.exchange(nullptr)); }

HRESULT ClassObject::QueryInterface(REFIID interfaceId, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (interfaceId != IUnknown::iid && interfaceId != IClassFactory::iid) return E_NOINTERFACE;
  *object = CComPtr<IClassFactory>(this).Detach();
  return S_OK;
}

ULONG ClassObject::AddRef() {
  LockModule();
  return 2;
}

ULONG ClassObject::Release() {
  UnlockModule();
  return 1;
}

HRESULT ClassObject::CreateInstance(IUnknown* outer, REFIID interfaceId, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (outer && interfaceId != IUnknown::iid) return CLASS_E_NOAGGREGATION;
  return Guard([&] { return ModelObject::Create(*this, outer)->QueryInterface(interfaceId, object); });
}

HRESULT ClassObject::LockServer(BOOL lock) {
  lock ? LockModule() : UnlockModule();
  return S_OK;
}

}  // namespace tavrin
