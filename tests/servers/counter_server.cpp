// A server written by hand, on nothing but the runtime.
#include "counter_server.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "support/early_bound.h"
#include "tavrin/platform/activation.h"
#include "tavrin/platform/implements.h"
#include "tavrin/platform/module.h"
#include "tavrin/platform/registry.h"
#include "tavrin/platform/text.h"
#include "tavrin/platform/type_description.h"
#include "tavrin/platform/type_info.h"

using namespace tavrin;

namespace {

// Counts the living counters and factories plus the outstanding LockServer calls; the server may
// be unloaded only at zero. Its address also serves to find this module's own file during
// registration.
std::atomic<int> locks = 0;

// Writes the event only when the variable is set, and returns its value so that DllMain can
// compare it. Unset gives an empty view.
std::string_view Trace(const char* event) {
  const char* setting = std::getenv(counterTraceVariable);
  if (!setting) return {};
  std::fprintf(stderr, "%s;", event);
  return setting;
}

// The destructor runs when the module's statics are torn down, which puts that moment into the
// trace.
const struct Statics {
  ~Statics() { Trace("statics destroyed"); }
} statics;

// Adapts a call made from the type description: each entry points to a value, here first the
// amount and then the place for the total. The casts check nothing, so object must be an ICounter
// and the order must match addParameters.
HRESULT CallAdd(IUnknown* object, void* const* arguments) {
  return static_cast<ICounter*>(object)->Add(*static_cast<LONG*>(arguments[0]), static_cast<LONG*>(arguments[1]));
}

constexpr ParameterDescription addParameters[] = {{VT_I4, ParameterDirection::in, {}},
                                                  {VT_I4, ParameterDirection::result, {}}};
constexpr FunctionDescription functions[] = {{.name = u"Add", .id = 1, .parameters = addParameters, .call = CallAdd}};
constexpr TypeReference bases[] = {{IDispatch::iid}};
constexpr TypeDescription counterType = {.kind = TypeKind::dualInterface,
                                         .guid = ICounter::iid,
                                         .name = u"ICounter",
                                         .interfaces = bases,
                                         .functions = functions};
constexpr const TypeDescription* types[] = {&counterType};
constexpr TypeLibraryDescription counterLibrary = {
    .guid = "{6B0C5F0E-3D57-4C0B-9A41-7F2E8C1D5A03}"_guid, .name = u"CounterLib", .types = types};

// Loads the description through the registry, so it fails until the server has been registered.
// Callers run it inside Guard because Check may throw.
CComPtr<ITypeInfo> RegisteredTypeInfo() {
  CComPtr<ITypeLib> library;
  Check(LoadRegTypeLib(counterLibrary.guid, 1, 0, counterLibrary.locale, library.Out()));
  CComPtr<ITypeInfo> info;
  Check(library->GetTypeInfoOfGuid(ICounter::iid, info.Out()));
  return info;
}

// Ties the lock count to an object's lifetime, so DllCanUnloadNow answers S_FALSE while one
// exists.
template <class Base>
struct Served : Base {
  Served() { ++locks; }
  ~Served() override { --locks; }
};

class Counter final : public Served<test::EarlyBound<ICounter>> {
 public:
  HRESULT QueryInterface(REFIID interfaceId, void** object) override {
    // ICounter derives from IDispatch, so its pointer can answer both requests.
    return Served::QueryInterface(interfaceId == IDispatch::iid ? ICounter::iid : interfaceId, object);
  }

  HRESULT GetIDsOfNames(REFIID, const LPCOLESTR* names, UINT count, LCID, DISPID* ids) override {
    return Guard([&] { return RegisteredTypeInfo()->GetIDsOfNames(names, count, ids); });
  }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                 UINT* badArgument) override {
    // The type information finds the function by its id and reaches Add through CallAdd.
    return Guard(
        [&] { return RegisteredTypeInfo()->Invoke(this, member, flags, arguments, result, exception, badArgument); });
  }

  // Returns the running sum: adding 5 and then 3 to a new counter gives 5 and then 8. The total
  // pointer must not be null.
  HRESULT Add(LONG amount, LONG* total) override {
    *total = total_ += amount;
    return S_OK;
  }

 private:
  LONG total_ = 0;
};

class Factory final : public Served<Implements<IClassFactory>> {
 public:
  HRESULT CreateInstance(IUnknown* outer, REFIID interfaceId, void** object) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    return Guard([&] { return MakeObject<Counter>()->QueryInterface(interfaceId, object); });
  }

  HRESULT LockServer(BOOL lock) override {
    // Each lock needs a matching unlock, or the count never returns to zero.
    locks += lock ? 1 : -1;
    return S_OK;
  }
};

// Runs one script in either direction, then adds or removes the type library. When registering,
// the library is loaded from this server's own file first.
HRESULT UpdateRegistry(BOOL registering) {
  static constexpr RegistryRow rows[] = {
      {.key = u"%ProgID%\\CLSID", .data = u"%Class%"},
      {.key = u"CLSID\\%Class%\\InprocServer32", .data = u"%MODULE%"},
  };
  return Guard([&] {
    const std::u16string classId = GuidText(counterClassId);
    // These fill the names between percent signs in the rows. They hold views, so classId must
    // outlive the script run.
    const RegistryVariable variables[] = {{u"Class", classId}, {u"ProgID", counterProgId}};
    const RegistryScript script = {rows, variables, &locks};
    Check(RunRegistryScript(&script, registering));
    if (!registering) return UnRegisterTypeLib(counterLibrary.guid, 1, 0, counterLibrary.locale, SYS_WIN64);

    // An address inside this module leads to the server's file rather than to that of the program
    // that loaded it.
    const std::u16string path = ModulePathOf(&locks);
    CComPtr<ITypeLib> library;
    Check(LoadTypeLib(path.c_str(), library.Out()));
    return RegisterTypeLib(library, path.c_str(), nullptr);
  });
}

}  // namespace

TAVRIN_API BOOL DllMain(HMODULE /*module*/, DWORD reason, void* /*reserved*/) {
  // Any reason other than process attach is traced as detach. Only the value "refuse" makes the
  // result false; with the variable unset the view is empty and loading goes on.
  return Trace(reason == DLL_PROCESS_ATTACH ? "attach" : "detach") != "refuse";
}

TAVRIN_API HRESULT DllGetClassObject(REFCLSID classId, REFIID interfaceId, void** object) {
  if (classId != counterClassId) return CLASS_E_CLASSNOTAVAILABLE;
  return Guard([&] { return MakeObject<Factory>()->QueryInterface(interfaceId, object); });
}

HRESULT DllGetTypeLib(UINT index, ITypeLib** library) {
  // There is a single library, so index 1 already ends an enumeration.
  return index == 0 ? CreateTypeLibFromDescription(&counterLibrary, library) : TYPE_E_ELEMENTNOTFOUND;
}

TAVRIN_API HRESULT DllCanUnloadNow() { return locks == 0 ? S_OK : S_FALSE; }
TAVRIN_API HRESULT DllRegisterServer() { return UpdateRegistry(TRUE); }
TAVRIN_API HRESULT DllUnregisterServer() { return UpdateRegistry(FALSE); }
