// Lifetime, identity, late binding, copy and comparison. The XML interfaces are in model_persistence.cpp.

#include "framework/model/model_object.h"

#include <algorithm>

#include "framework/nesting_guard.h"
#include "framework/server/module.h"
#include "tavrin/platform/implements.h"

namespace tavrin {

// The outer object's handle on an aggregated one, whose interfaces all count on the outer object.
class ModelObject::InnerUnknown final : public Implements<IUnknown> {
 public:
  explicit InnerUnknown(ModelObject& object) : object_(object) { object.references_.fetch_add(1); }
  ~InnerUnknown() override { object_.Destroy(); }

  HRESULT QueryInterface(REFIID interfaceId, void** object) override {
    return interfaceId == IUnknown::iid ? Implements::QueryInterface(interfaceId, object)
                                        : object_.InternalQueryInterface(interfaceId, object);
  }

 private:
  ModelObject& object_;
};

ModelObject::ModelObject() { LockModule(); }

ModelObject::~ModelObject() {
  marshaler_ = nullptr;
  UnlockModule();
}

CComPtr<IUnknown> ModelObject::Create(ClassObject& modelClass, IUnknown* outer) {
  ModelObject& object = *modelClass.info().construct();
  object.class_ = &modelClass;
  auto owner = CComPtr<IUnknown>::Adopt(object.Identity());
  if (outer) {
    owner = MakeObject<InnerUnknown>(object);
    object.outer_ = outer;
  }
  object.FinalConstruct();
  if (modelClass.info().hasMarshaler) {
    Check(CoCreateFreeThreadedMarshaler(object.GetControllingUnknown(), object.marshaler_.Out()));
  }
  return owner;
}

// Objects can hold one another in a chain of any length, which a file can build from ids alone. Past a certain depth
// the destruction is put off until the stack has unwound.
void ModelObject::Destroy() {
  thread_local struct {
    unsigned depth = 0;
    ModelObject* waiting = nullptr;
  } destructions;
  auto& [depth, waiting] = destructions;

  if (depth >= maxNestingDepth) {
    nextToDestroy_ = std::exchange(waiting, this);
    return;
  }
  ++depth;
  delete this;
  while (depth == 1 && waiting) delete std::exchange(waiting, waiting->nextToDestroy_);
  --depth;
}

IUnknown* ModelObject::GetControllingUnknown() { return outer_ ? outer_ : Identity(); }

HRESULT ModelObject::QueryInterface(REFIID interfaceId, void** object) {
  return outer_ ? outer_->QueryInterface(interfaceId, object) : InternalQueryInterface(interfaceId, object);
}

HRESULT ModelObject::InternalQueryInterface(REFIID interfaceId, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  const std::span<const InterfaceMapEntry> map = Info().interfaces;
  const auto entry =
      interfaceId == IUnknown::iid ? map.begin() : std::ranges::find(map, interfaceId, &InterfaceMapEntry::iid);
  if (entry == map.end()) return E_NOINTERFACE;
  if (!entry->find) return marshaler_ ? marshaler_->QueryInterface(interfaceId, object) : E_NOINTERFACE;
  *object = entry->find(*this);
  ModelObject::AddRef();
  return S_OK;
}

ULONG ModelObject::AddRef() {
  return outer_ ? outer_->AddRef() : references_.fetch_add(1, std::memory_order_relaxed) + 1;
}

ULONG ModelObject::Release() {
  if (outer_) return outer_->Release();
  const ULONG left = references_.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (left == 0) {
    // A reference taken and dropped during the destruction must not start a second one.
    references_.store(ULONG{1} << 30U, std::memory_order_relaxed);
    Destroy();
  }
  return left;
}

HRESULT ModelObject::InterfaceSupportsErrorInfo(REFIID interfaceId) {
  return interfaceId == Info().mainInterface ? S_OK : S_FALSE;
}

HRESULT ModelObject::DispatchTypeInfo(UINT index, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  return Guard([&] { *info = CComPtr<ITypeInfo>(&class_->TypeInfo()).Detach(); });
}

HRESULT ModelObject::DispatchNames(const LPCOLESTR* names, UINT count, DISPID* ids) {
  return Guard([&] { return class_->TypeInfo().GetIDsOfNames(names, count, ids); });
}

HRESULT ModelObject::Dispatch(DISPID member, WORD flags, DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                              UINT* badArgument) {
  return Guard([&] {
    return class_->TypeInfo().Invoke(MainInterface(), member, flags, arguments, result, exception, badArgument);
  });
}

bool ModelObject::IsSameObject(IUnknown* other) {
  if (outer_) return tavrin::IsSameObject(outer_, other);
  return other && CComQIPtr<IUnknown>(other).get() == Identity();
}

CComPtr<IUnknown> ModelObject::AsCloneable(IUnknown* other) const {
  CComPtr<IUnknown> cloneable;
  if (other) other->QueryInterface(Info().cloneableInterface, cloneable.OutVoid());
  return cloneable;
}

// The other object as what a copy or a comparison calls: its main interface, or the class's own where that differs.
// Null when it lacks that.
CComPtr<IUnknown> ModelObject::PeerOf(IUnknown& other) const {
  const ClassInfo& info = Info();
  if (info.peerInterface == info.cloneableInterface) return &other;
  CComPtr<IUnknown> peer;
  other.QueryInterface(info.peerInterface, peer.OutVoid());
  return peer;
}

// A failed copy keeps what it has already put.
HRESULT ModelObject::CopyMembers(IUnknown& other, VARIANT_BOOL deep) {
  const NestingGuard nesting;
  const CComPtr<IUnknown> peer = PeerOf(other);
  if (!peer) throw ComError(E_NOINTERFACE);
  ObjectData& data = Data();
  HRESULT hr = S_OK;
  for (const CopyStep copy : Info().members.copy) hr = copy(data, peer, deep);
  return hr;
}

// Ends at the first difference, with S_OK.
Comparison ModelObject::CompareMembers(IUnknown& other) {
  const NestingGuard nesting;
  const CComPtr<IUnknown> peer = PeerOf(other);
  if (!peer) return {.equal = false};
  ObjectData& data = Data();
  IUnknown* self = MainInterface();
  Comparison found;
  for (const CompareStep compare : Info().members.compare) {
    found = compare(data, self, peer);
    if (!found.equal) return {.equal = false};
  }
  return found;
}

// The main interface's Clone gives what the copy gave; the others give what the query gave.
HRESULT ModelObject::CloneAs(REFIID interfaceId, VARIANT_BOOL deep, void** clone) {
  if (!clone) return E_POINTER;
  return Guard([&] {
    const CComPtr<IUnknown> made = AsCloneable(Create(*class_, nullptr));
    const HRESULT copied = CopyMembers(*made, deep);
    const HRESULT asked = made->QueryInterface(interfaceId, clone);
    return FAILED(asked) || interfaceId != Info().cloneableInterface ? asked : copied;
  });
}

HRESULT ModelObject::CopyOnto(IUnknown* other, VARIANT_BOOL deep) {
  if (!other) return E_POINTER;
  return Guard([&] {
    if (IsSameObject(other)) return S_OK;
    // The target may be all that holds this object, and lets go of it at the first put.
    const CComPtr<IUnknown> alive = MainInterface();
    return CopyMembers(*other, deep);
  });
}

HRESULT ModelObject::CompareTo(IUnknown* other, VARIANT_BOOL* equal) {
  if (!other || !equal) return E_POINTER;
  *equal = VARIANT_FALSE;
  return Guard([&] {
    if (IsSameObject(other)) {
      *equal = VARIANT_TRUE;
      return S_OK;
    }
    const Comparison found = CompareMembers(*other);
    *equal = ToVariantBool(found.equal);
    return found.hr;
  });
}

HRESULT ModelObject::Clone(VARIANT_BOOL deepClone, IKVXObject** clone) {
  return CloneAs(IKVXObject::iid, deepClone, reinterpret_cast<void**>(clone));
}

HRESULT ModelObject::CopyTo(IKVXObject* other, VARIANT_BOOL deepCopy) { return CopyOnto(AsCloneable(other), deepCopy); }

HRESULT ModelObject::Equals(IKVXObject* other, VARIANT_BOOL* equal) { return CompareTo(AsCloneable(other), equal); }

HRESULT ModelObject::IsEqualContent(IUnknown* other, VARIANT_BOOL* equal) {
  if (!equal) return E_POINTER;
  *equal = VARIANT_FALSE;
  if (!other) return E_INVALIDARG;
  const CComPtr<IUnknown> cloneable = AsCloneable(other);
  if (!cloneable) return S_FALSE;
  const HRESULT hr = CompareTo(cloneable, equal);
  return SUCCEEDED(hr) && *equal ? AskEquals(cloneable, equal) : hr;
}

HRESULT ModelObject::CloneContent(IUnknown** clone) {
  if (clone) *clone = nullptr;
  return CloneAs(IUnknown::iid, VARIANT_TRUE, reinterpret_cast<void**>(clone));
}

}  // namespace tavrin
