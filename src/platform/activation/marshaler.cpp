// The free-threaded marshaler.
#include <new>

#include "tavrin/platform/activation.h"
#include "tavrin/platform/implements.h"

namespace {

// The IMarshal that an outer object hands out as its own.
class Marshal final : public IMarshal {
 public:
  explicit Marshal(IUnknown* outer) : outer_(outer) {}

  HRESULT QueryInterface(REFIID interfaceId, void** object) override {
    // The outer object answers, so that a caller can get from IMarshal back to its other
    // interfaces and sees one COM identity.
    return outer_->QueryInterface(interfaceId, object);
  }
  // References to this interface are counted by the outer object, which keeps this one alive in
  // turn.
  ULONG AddRef() override { return outer_->AddRef(); }
  ULONG Release() override { return outer_->Release(); }

  // None of the marshalling methods does any work: each returns E_NOTIMPL and leaves its
  // out-parameters untouched.
  HRESULT GetUnmarshalClass(REFIID, void*, DWORD, void*, DWORD, CLSID*) override { return E_NOTIMPL; }
  HRESULT GetMarshalSizeMax(REFIID, void*, DWORD, void*, DWORD, DWORD*) override { return E_NOTIMPL; }
  HRESULT MarshalInterface(IStream*, REFIID, void*, DWORD, void*, DWORD) override { return E_NOTIMPL; }
  HRESULT UnmarshalInterface(IStream*, REFIID, void**) override { return E_NOTIMPL; }
  HRESULT ReleaseMarshalData(IStream*) override { return E_NOTIMPL; }
  HRESULT DisconnectObject(DWORD) override { return E_NOTIMPL; }

 private:
  IUnknown* outer_;  // Not counted: the outer object owns this one.
};

// The inner unknown, by which the outer object owns the marshaler.
class FreeThreadedMarshaler final : public tavrin::Implements<IUnknown> {
 public:
  // Without an outer object the marshaler is its own, and calls on marshal_ come back to this
  // object.
  explicit FreeThreadedMarshaler(IUnknown* outer) : marshal_(outer ? outer : this) {}

  HRESULT QueryInterface(REFIID interfaceId, void** object) override {
    // Only IMarshal is special. A null out-parameter is left to the base class too.
    if (!object || interfaceId != IMarshal::iid) return Implements::QueryInterface(interfaceId, object);
    // Counts on the outer object, not on this one, because the pointer handed out belongs to the
    // outer object's identity.
    marshal_.AddRef();
    *object = static_cast<IMarshal*>(&marshal_);
    return S_OK;
  }

 private:
  Marshal marshal_;
};

}  // namespace

HRESULT CoCreateFreeThreadedMarshaler(IUnknown* outer, IUnknown** marshaler) {
  if (!marshaler) return E_POINTER;
  *marshaler = new (std::nothrow) FreeThreadedMarshaler(outer);
  // The nothrow form of new gives null when memory runs out, so no exception leaves this function.
  return *marshaler ? S_OK : E_OUTOFMEMORY;
}
