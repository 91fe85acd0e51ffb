// The root of all interfaces, and the pointer that owns a reference to one.
//
// An interface is a struct of pure virtual methods in slot order with a static member `iid`. It has no virtual
// destructor and no overloads, so that slot n is the n-th method written.
#pragma once

#include <concepts>
#include <utility>

#include "tavrin/platform/types.h"

struct IUnknown {
  static constexpr IID iid = "{00000000-0000-0000-C000-000000000046}"_guid;

  virtual HRESULT QueryInterface(REFIID interfaceId, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
};

template <class Interface>
class CComPtr {
 public:
  constexpr CComPtr() = default;
  constexpr CComPtr(std::nullptr_t) {}
  CComPtr(Interface* object) : object_(object) {
    if (object_) object_->AddRef();
  }
  CComPtr(const CComPtr& other) : CComPtr(other.object_) {}
  CComPtr(CComPtr&& other) noexcept : object_(other.Detach()) {}
  template <std::derived_from<Interface> Derived>
  CComPtr(CComPtr<Derived> other) : object_(other.Detach()) {}
  ~CComPtr() {
    if (object_) object_->Release();
  }

  CComPtr& operator=(CComPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  // Takes over a reference that the caller owns.
  static CComPtr Adopt(Interface* object) {
    CComPtr owner;
    owner.object_ = object;
    return owner;
  }

  Interface* get() const { return object_; }
  operator Interface*() const { return object_; }
  Interface* operator->() const { return object_; }

  // Lets go of the object and gives the address for an out-parameter to fill.
  Interface** Out() {
    *this = nullptr;
    return &object_;
  }
  void** OutVoid() { return reinterpret_cast<void**>(Out()); }

  [[nodiscard]] Interface* Detach() { return std::exchange(object_, nullptr); }

  HRESULT CopyTo(Interface** out) const {
    if (!out) return E_POINTER;
    *out = CComPtr(*this).Detach();
    return S_OK;
  }

 private:
  Interface* object_ = nullptr;
};

// A pointer made by asking an object for the interface: null when the object is null or refuses.
template <class Interface>
class CComQIPtr : public CComPtr<Interface> {
 public:
  explicit CComQIPtr(IUnknown* object) {
    if (object) object->QueryInterface(Interface::iid, this->OutVoid());
  }
};

namespace tavrin {

// Whether two interface pointers lead to one object. Two null pointers do.
inline bool IsSameObject(IUnknown* a, IUnknown* b) {
  return a == b || (a && b && CComQIPtr<IUnknown>(a).get() == CComQIPtr<IUnknown>(b).get());
}

}  // namespace tavrin
