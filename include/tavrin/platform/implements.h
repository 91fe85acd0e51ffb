// IUnknown for a plain object: one that is neither aggregated nor served by a class factory.
#pragma once

#include <atomic>
#include <utility>

#include "tavrin/platform/unknown.h"

namespace tavrin {

// Answers IUnknown and each listed interface. A class that answers more (a base of a listed interface, say) overrides
// QueryInterface and falls back on this one.
template <class First, class... Others>
class Implements : public First, public Others... {
 public:
  Implements(const Implements&) = delete;
  Implements& operator=(const Implements&) = delete;

  HRESULT QueryInterface(REFIID interfaceId, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (interfaceId == IUnknown::iid || interfaceId == First::iid) *object = static_cast<First*>(this);
    ((interfaceId == Others::iid ? void(*object = static_cast<Others*>(this)) : void()), ...);
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }

  ULONG AddRef() override { return references_.fetch_add(1, std::memory_order_relaxed) + 1; }

  ULONG Release() override {
    const ULONG left = references_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) delete this;
    return left;
  }

 protected:
  Implements() = default;
  virtual ~Implements() = default;

 private:
  std::atomic<ULONG> references_ = 1;
};

// Makes an object of a class built on Implements. Throws std::bad_alloc.
template <class Class, class... Arguments>
CComPtr<Class> MakeObject(Arguments&&... arguments) {
  return CComPtr<Class>::Adopt(new Class(std::forward<Arguments>(arguments)...));
}

}  // namespace tavrin
