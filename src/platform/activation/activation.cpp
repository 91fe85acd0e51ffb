/*
 * Implements the COM activation calls over one table of servers for the process. A call finds the
 * server of a class, loading it if need be, and asks its DllGetClassObject for a factory or,
 * through that, for an object. ProgIDs are looked up in the same table.
 */
#include "tavrin/platform/activation.h"

#include "platform/activation/server_table.h"
#include "platform/described_error.h"
#include "platform/process_state.h"
#include "platform/registry/store.h"

using namespace tavrin;

namespace {

// Decides only between S_OK and S_FALSE in CoInitialize; the activation calls do not consult it.
thread_local unsigned initializations = 0;

ServerTable& Servers() { return ProcessState<ServerTable>(); }

// Runs `fill` with the server of a class. The out-parameter is null unless that fills it.
template <class Body>
HRESULT WithServer(REFCLSID classId, DWORD context, void** object, Body fill) {
  if (!object) return E_POINTER;
  *object = nullptr;
  // Only in-process servers exist here. Other bits may be set as well, as long as this one is.
  if (!(context & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
  return Guard([&] {
    // Held until `fill` has returned, so that CoFreeUnusedLibraries on another thread cannot
    // unload the server in the middle of the call.
    const ServerUse server = Servers().FindServer(classId);
    return server ? fill(*server) : REGDB_E_CLASSNOTREG;
  });
}

}  // namespace

HRESULT CoInitialize(void* reserved) {
  if (reserved) return E_INVALIDARG;
  return initializations++ == 0 ? S_OK : S_FALSE;
}

// Unloads nothing: a thread that never initialised may still be using a server.
void CoUninitialize() {
  // An unmatched call must not wrap the unsigned count, or the next CoInitialize would return
  // S_FALSE.
  if (initializations > 0) --initializations;
}

HRESULT CoGetClassObject(REFCLSID classId, DWORD context, void* /*reserved*/, REFIID interfaceId, void** object) {
  return WithServer(classId, context, object,
                    [&](const Server& server) { return server.getClassObject(classId, interfaceId, object); });
}

HRESULT CoCreateInstance(REFCLSID classId, IUnknown* outer, DWORD context, REFIID interfaceId, void** object) {
  return WithServer(classId, context, object, [&](const Server& server) {
    CComPtr<IClassFactory> factory;
    const HRESULT hr = server.getClassObject(classId, IClassFactory::iid, factory.OutVoid());
    return FAILED(hr) ? hr : factory->CreateInstance(outer, interfaceId, object);
  });
}

HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* classId) {
  if (!progId || !classId) return E_INVALIDARG;
  *classId = GUID_NULL;
  return Guard([&] {
    const std::optional<CLSID> found = Servers().FindClassId(progId);
    if (!found) return CO_E_CLASSSTRING;
    *classId = *found;
    return S_OK;
  });
}

void CoFreeUnusedLibraries() {
  Guard([] { Servers().UnloadUnused(); });
}

HRESULT RegisterServerForProcess(LPCOLESTR path) {
  if (!path) return E_INVALIDARG;
  return Guard([&] {
    // Loaded by path, since the class need not be registered yet. Load also insists on
    // DllGetClassObject.
    const ServerUse server = Servers().Load(path);
    auto* registerServer = FindExport<HRESULT()>(server->module.get(), "DllRegisterServer");
    if (!registerServer) ThrowDescribedError(CO_E_ERRORINDLL, ToUtf8(path) + " does not export DllRegisterServer.");
    // Must be alive while the server registers itself; it ends after registerServer has returned.
    const registry::ProcessOnlyScope processOnly;
    return registerServer();
  });
}
