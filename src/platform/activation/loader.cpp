// Modules over the GNU C library's dynamic linker, in which the handle that dlopen gives is the module's link map.
#include "platform/activation/loader.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/described_error.h"
#include "platform/process_state.h"
#include "tavrin/platform/bstr.h"

using namespace tavrin;

namespace {

struct Loader {
  struct Module {
    unsigned references = 0;
    bool attached = false;
  };

  std::recursive_mutex mutex;  // Held while a DllMain runs, which may itself load modules.
  std::map<HMODULE, Module> modules;
};

bool CallDllMain(HMODULE module, DWORD reason) {
  auto* dllMain = FindExport<BOOL(HMODULE, DWORD, void*)>(module, "DllMain");
  return !dllMain || dllMain(module, reason, nullptr);
}

// An exit handler cannot be withdrawn, so this one may find that its module has gone.
void DetachAtExit(int /*status*/, HMODULE module) {
  auto& loader = ProcessState<Loader>();
  const std::lock_guard lock(loader.mutex);
  const auto entry = loader.modules.find(module);
  if (entry != loader.modules.end() && std::exchange(entry->second.attached, false)) {
    CallDllMain(module, DLL_PROCESS_DETACH);
  }
}

// The dynamic linker reports a module under the name that it was loaded by, so that name is made a full, plain path.
// The file itself may be a link and keeps its name.
std::string LoadName(const std::filesystem::path& path) {
  std::error_code error;
  const auto folder = std::filesystem::canonical(path.parent_path(), error);
  return error ? path : folder / path.filename();
}

std::string FilePath(HMODULE module) {
  const std::filesystem::path name = module ? static_cast<const link_map*>(module)->l_name : "";
  if (name.empty()) return std::filesystem::read_symlink("/proc/self/exe");
  if (name.is_absolute()) return name;
  // A host loaded it by a relative name. The origin was worked out then, whatever the working folder is now.
  char origin[2 * PATH_MAX];
  if (dlinfo(module, RTLD_DI_ORIGIN, origin) != 0) return {};
  return LoadName(origin / name.filename());
}

}  // namespace

LoadedModule tavrin::LoadModule(std::u16string_view path) {
  if (path.empty()) ThrowDescribedError(CO_E_DLLNOTFOUND, "The path of the module is empty.");
  const std::string name = LoadName(ToUtf8(path));
  auto& loader = ProcessState<Loader>();
  const std::lock_guard lock(loader.mutex);

  std::unique_ptr<void, int (*)(void*)> opened(dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL), dlclose);
  if (!opened) ThrowDescribedError(CO_E_DLLNOTFOUND, dlerror());
  Loader::Module& entry = loader.modules[opened.get()];
  LoadedModule module(opened.release());
  if (++entry.references > 1) return module;

  entry.attached = true;  // A module that refuses to start is told to detach too.
  if (!CallDllMain(module.get(), DLL_PROCESS_ATTACH)) ThrowDescribedError(CO_E_ERRORINDLL, name + " refused to start.");
  // Exit handlers run last to first, so this one precedes the destructors of the module's statics.
  if (on_exit(DetachAtExit, module.get()) != 0) throw std::bad_alloc();
  return module;
}

HMODULE LoadLibraryW(LPCOLESTR path) {
  LoadedModule module;
  Guard([&] { module = LoadModule(TextView(path)); });
  return module.release();
}

BOOL FreeLibrary(HMODULE module) {
  const HRESULT hr = Guard([&] {
    auto& loader = ProcessState<Loader>();
    const std::lock_guard lock(loader.mutex);
    const auto entry = loader.modules.find(module);
    if (entry == loader.modules.end()) return E_INVALIDARG;
    if (entry->second.references == 1 && std::exchange(entry->second.attached, false)) {
      CallDllMain(module, DLL_PROCESS_DETACH);
    }
    if (--entry->second.references == 0) loader.modules.erase(entry);
    return dlclose(module) == 0 ? S_OK : E_FAIL;
  });
  return SUCCEEDED(hr);
}

void* GetProcAddress(HMODULE module, const char* name) {
  void* address = module && name ? dlsym(module, name) : nullptr;
  return ModuleOf(address) == module ? address : nullptr;  // dlsym also searches the module's dependencies.
}

BOOL DisableThreadLibraryCalls(HMODULE module) { return module != nullptr; }

BOOL GetModuleHandleExW(DWORD flags, LPCOLESTR address, HMODULE* module) {
  if (!module) return FALSE;
  *module = nullptr;
  if (flags != (GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT)) return FALSE;
  Dl_info symbol;
  return dladdr1(address, &symbol, module, RTLD_DL_LINKMAP) != 0;
}

DWORD GetModuleFileNameW(HMODULE module, LPOLESTR path, DWORD size) {
  if (!path || size == 0) return 0;
  std::u16string full;
  Guard([&] { full = ToUtf16(FilePath(module)); });
  path[full.copy(path, size - 1)] = u'\0';
  return static_cast<DWORD>(std::min<std::size_t>(full.size(), size));
}
