// A server written by hand, on nothing but the runtime.
#include "counter_server.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "tavrin/platform/activation.h"
#include "tavrin/platform/implements.h"
#include "tavrin/platform/module.h"
#include "tavrin/platform/registry.h"
#include "tavrin/platform/text.h"

using namespace tavrin;

namespace {

std::atomic<int> locks = 0;

std::string_view Trace(const char* event) {
  const char* setting = std::getenv(counterTraceVariable);
  if (!setting) return {};
  std::fprintf(stderr, "%s;", event);
  return setting;
}

const struct Statics {
  ~Statics() { Trace("statics destroyed"); }
} statics;

template <class Interface>
struct Served : Implements<Interface> {
  Served() { ++locks; }
  ~Served() override { --locks; }
};

class Counter final : public Served<ICounter> {
 public:
  HRESULT QueryInterface(REFIID interfaceId, void** object) override {
    return Served::QueryInterface(interfaceId == IDispatch::iid ? ICounter::iid : interfaceId, object);
  }

  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, const LPCOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }

  HRESULT Add(LONG amount, LONG* total) override {
    *total = total_ += amount;
    return S_OK;
  }

 private:
  LONG total_ = 0;
};

class Factory final : public Served<IClassFactory> {
 public:
  HRESULT CreateInstance(IUnknown* outer, REFIID interfaceId, void** object) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    return Guard([&] { return MakeObject<Counter>()->QueryInterface(interfaceId, object); });
  }

  HRESULT LockServer(BOOL lock) override {
    locks += lock ? 1 : -1;
    return S_OK;
  }
};

HRESULT UpdateRegistry(BOOL registering) {
  static constexpr RegistryRow rows[] = {
      {.key = u"%ProgID%\\CLSID", .data = u"%Class%"},
      {.key = u"CLSID\\%Class%\\InprocServer32", .data = u"%MODULE%"},
  };
  return Guard([&] {
    const std::u16string classId = GuidText(counterClassId);
    const RegistryVariable variables[] = {{u"Class", classId}, {u"ProgID", counterProgId}};
    const RegistryScript script = {rows, variables, &locks};
    return RunRegistryScript(&script, registering);
  });
}

}  // namespace

TAVRIN_API BOOL DllMain(HMODULE /*module*/, DWORD reason, void* /*reserved*/) {
  return Trace(reason == DLL_PROCESS_ATTACH ? "attach" : "detach") != "refuse";
}

TAVRIN_API HRESULT DllGetClassObject(REFCLSID classId, REFIID interfaceId, void** object) {
  if (classId != counterClassId) return CLASS_E_CLASSNOTAVAILABLE;
  return Guard([&] { return MakeObject<Factory>()->QueryInterface(interfaceId, object); });
}

TAVRIN_API HRESULT DllCanUnloadNow() { return locks == 0 ? S_OK : S_FALSE; }
TAVRIN_API HRESULT DllRegisterServer() { return UpdateRegistry(TRUE); }
TAVRIN_API HRESULT DllUnregisterServer() { return UpdateRegistry(FALSE); }
