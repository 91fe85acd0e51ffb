#include "tavrin/platform/error_info.h"

#include <pthread.h>

#include "tavrin/platform/bstr.h"
#include "tavrin/platform/implements.h"

namespace tavrin {
namespace {

class ErrorInfo final : public Implements<IErrorInfo, ICreateErrorInfo> {
 public:
  HRESULT GetGUID(GUID* interfaceId) override { return Get(interfaceId_, interfaceId); }
  HRESULT GetSource(BSTR* source) override { return source_.CopyTo(source); }
  HRESULT GetDescription(BSTR* description) override { return description_.CopyTo(description); }
  HRESULT GetHelpFile(BSTR* helpFile) override { return helpFile_.CopyTo(helpFile); }
  HRESULT GetHelpContext(DWORD* helpContext) override { return Get(helpContext_, helpContext); }

  HRESULT SetGUID(REFGUID interfaceId) override { return Set(interfaceId_, interfaceId); }
  HRESULT SetSource(LPCOLESTR source) override { return Set(source_, source); }
  HRESULT SetDescription(LPCOLESTR description) override { return Set(description_, description); }
  HRESULT SetHelpFile(LPCOLESTR helpFile) override { return Set(helpFile_, helpFile); }
  HRESULT SetHelpContext(DWORD helpContext) override { return Set(helpContext_, helpContext); }

 private:
  template <class Value>
  static HRESULT Get(const Value& member, Value* out) {
    if (!out) return E_POINTER;
    *out = member;
    return S_OK;
  }

  template <class Member, class Value>
  static HRESULT Set(Member& member, const Value& value) {
    return Guard([&] { member = value; });
  }

  GUID interfaceId_ = {};
  CComBSTR source_;
  CComBSTR description_;
  CComBSTR helpFile_;
  DWORD helpContext_ = 0;
};

// Holds one reference for each thread. A thread_local owner would not do: registering its destructor aborts when memory
// has run out, and the destructors of other thread-local and static objects may still report errors after it has gone.
class ThreadSlot {
 public:
  ThreadSlot() : usable_(pthread_key_create(&key_, [](void* info) { Adopt(info); }) == 0) {}
  ThreadSlot(const ThreadSlot&) = delete;
  ~ThreadSlot() {
    if (usable_) pthread_key_delete(key_);
  }

  // Swaps the thread's error information with the given one.
  bool Swap(CComPtr<IErrorInfo>& info) const {
    if (!usable_) return !info;
    void* held = pthread_getspecific(key_);
    if ((held || info) && pthread_setspecific(key_, info.get()) != 0) return false;
    static_cast<void>(info.Detach());
    info = Adopt(held);
    return true;
  }

 private:
  static CComPtr<IErrorInfo> Adopt(void* info) { return CComPtr<IErrorInfo>::Adopt(static_cast<IErrorInfo*>(info)); }

  pthread_key_t key_ = {};
  bool usable_;
};

// Made before and destroyed after every other static object of the runtime and of its users.
[[gnu::init_priority(101)]] const ThreadSlot threadSlot;

}  // namespace
}  // namespace tavrin

HRESULT CreateErrorInfo(ICreateErrorInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  return tavrin::Guard([&] { *info = tavrin::MakeObject<tavrin::ErrorInfo>().Detach(); });
}

HRESULT SetErrorInfo(ULONG /*reserved*/, IErrorInfo* info) {
  CComPtr<IErrorInfo> swapped = info;
  return tavrin::threadSlot.Swap(swapped) ? S_OK : E_OUTOFMEMORY;
}

HRESULT GetErrorInfo(ULONG /*reserved*/, IErrorInfo** info) {
  if (!info) return E_POINTER;
  CComPtr<IErrorInfo> taken;
  tavrin::threadSlot.Swap(taken);
  *info = taken.Detach();
  return *info ? S_OK : S_FALSE;
}
