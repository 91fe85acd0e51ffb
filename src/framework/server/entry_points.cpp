// All that a server exports.

#include "framework/server/module.h"
#include "tavrin/platform/module.h"

using namespace tavrin;

TAVRIN_API BOOL DllMain(HMODULE module, DWORD reason, void* /*reserved*/) {
  // The module works without its resource strings, so the start never fails.
  if (reason == DLL_PROCESS_ATTACH) Guard([&] { StartModule(module); });
  if (reason == DLL_PROCESS_DETACH) ShutDownModule();
  return TRUE;
}

TAVRIN_API HRESULT DllGetClassObject(REFCLSID classId, REFIID interfaceId, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  for (const Library& library : ServedLibraries()) {
    for (const ObjectMapEntry entry : library.objectMap) {
      if (entry().info().coclass.id == classId) return entry().QueryInterface(interfaceId, object);
    }
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

TAVRIN_API HRESULT DllCanUnloadNow() { return IsModuleLocked() ? S_FALSE : S_OK; }

TAVRIN_API HRESULT DllRegisterServer() { return Guard(RegisterModule); }

TAVRIN_API HRESULT DllUnregisterServer() {
  const HRESULT hr = Guard(UnregisterModule);
  // Whatever this does, the result and the error information are those of the unregistration.
  const ComError result = MakeComError(hr);
  Guard([] { ReregisterOtherView(ServedLibraries().front().objectMap.front()().info().coclass.id); });
  return ComErrorToHResult(result);
}

HRESULT DllGetTypeLib(UINT index, ITypeLib** library) {
  if (!library) return E_POINTER;
  *library = nullptr;
  if (index >= ServedLibraries().size()) return TYPE_E_ELEMENTNOTFOUND;
  return Guard([&] { *library = ModuleTypeLibrary(ServedLibraries()[index]).Detach(); });
}
