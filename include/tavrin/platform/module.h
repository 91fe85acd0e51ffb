// Loading shared objects and finding their files.
//
// A module may export `BOOL DllMain(HMODULE, DWORD reason, void* reserved)`. It runs with DLL_PROCESS_ATTACH in the
// first LoadLibraryW, and with DLL_PROCESS_DETACH in the last FreeLibrary or else at process exit. At exit it runs
// before the destructors of the statics that existed when the attach ended, but after those of any made later.
#pragma once

#include <memory>
#include <new>
#include <string>

#include "tavrin/platform/types.h"

inline constexpr DWORD DLL_PROCESS_DETACH = 0;
inline constexpr DWORD DLL_PROCESS_ATTACH = 1;

inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT = 0x2;
inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS = 0x4;

// A name without a slash is searched for as the dynamic linker does. A failure gives null and sets error information.
TAVRIN_API HMODULE LoadLibraryW(LPCOLESTR path);
TAVRIN_API BOOL FreeLibrary(HMODULE module);
// Finds only what the module itself exports.
TAVRIN_API void* GetProcAddress(HMODULE module, const char* name);
// No module is ever told of threads, so there is nothing to switch off.
TAVRIN_API BOOL DisableThreadLibraryCalls(HMODULE module);

// The module that holds an address, however it was loaded. Both flags above must be given.
TAVRIN_API BOOL GetModuleHandleExW(DWORD flags, LPCOLESTR address, HMODULE* module);

// Copies the full path of a module (null: the program) and gives its length; `size` when it had to be cut, 0 on
// failure.
TAVRIN_API DWORD GetModuleFileNameW(HMODULE module, LPOLESTR path, DWORD size);

// Runs regsvr32 with these arguments, through no shell, and waits for it. The tool is the one that was built or
// installed with this library, else the one on PATH. E_FAIL when it does not start or reports a failure.
TAVRIN_API HRESULT RunRegistrationTool(const LPCOLESTR* arguments, UINT count);

namespace tavrin {

struct ModuleReleaser {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};

// Owns the result of LoadLibraryW.
using LoadedModule = std::unique_ptr<void, ModuleReleaser>;

// An exported function by its type, as in FindExport<HRESULT()>(module, "DllRegisterServer"). Null when there is none.
template <class Function>
Function* FindExport(HMODULE module, const char* name) {
  return reinterpret_cast<Function*>(GetProcAddress(module, name));
}

// The full path of a module, of any length. Every module has one, so a failure is for want of memory, and throws.
inline std::u16string ModulePath(HMODULE module) {
  for (DWORD size = 256;; size *= 2) {
    std::u16string path(size, u'\0');
    path.resize(GetModuleFileNameW(module, path.data(), size));
    if (path.empty()) throw std::bad_alloc();
    if (path.size() < size) return path;
  }
}

// The module that holds an address, or null. Take that of something which the module does not export.
inline HMODULE ModuleOf(const void* addressInModule) {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     static_cast<LPCOLESTR>(addressInModule), &module);
  return module;
}

inline std::u16string ModulePathOf(const void* addressInModule) {
  HMODULE module = ModuleOf(addressInModule);
  return module ? ModulePath(module) : std::u16string();
}

}  // namespace tavrin
