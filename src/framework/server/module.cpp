#include "framework/server/module.h"

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "tavrin/platform/module.h"

namespace tavrin {
namespace {

std::atomic<LONG> lockCount = 0;

// A host may load the module without the runtime's loader, and then neither starts it nor shuts it down.
struct ModuleState {
  ModuleState() = default;
  ModuleState(const ModuleState&) = delete;
  ModuleState& operator=(const ModuleState&) = delete;
  ~ModuleState() { ReleaseTypes(); }

  void ReleaseTypes() {
    for (const Library& library : ServedLibraries()) {
      for (const ObjectMapEntry entry : library.objectMap) entry().ReleaseTypeInfo();
    }
    typeLibraries.clear();
  }

  ZIRod500::CSmartRefCountPtr<ZIRod500::SResCollection> resources;
  std::mutex typeLock;
  std::map<const Library*, CComPtr<ITypeLib>> typeLibraries;
} state;

// Ends with the path separator; empty when the module's file is not known.
std::u16string ModuleDirectory(HMODULE module) {
  const std::u16string path = ModulePath(module);
  return path.substr(0, path.rfind(u'/') + 1);
}

CComPtr<ITypeLib> BuildTypeLibrary(const Library& library) {
  std::vector<const TypeDescription*> types;
  for (const ObjectMapEntry entry : library.objectMap) types.push_back(&entry().info().type);
  for (const TypeDescription& type : library.otherTypes) types.push_back(&type);
  const TypeLibraryDescription described = {
      .guid = library.id, .name = library.name, .imports = library.imports, .types = types};
  CComPtr<ITypeLib> built;
  Check(CreateTypeLibFromDescription(&described, built.Out()));
  return built;
}

}  // namespace

void LockModule() { lockCount.fetch_add(1, std::memory_order_relaxed); }
void UnlockModule() { lockCount.fetch_sub(1, std::memory_order_release); }
bool IsModuleLocked() { return lockCount.load(std::memory_order_acquire) != 0; }

void StartModule(HMODULE module) {
  ZIRod500::SResManager::Initialize();
  state.resources = ZIRod500::SResManager::GetCollection(u"tavrin", ModuleDirectory(module), module);
  DisableThreadLibraryCalls(module);
}

void ShutDownModule() {
  state.ReleaseTypes();
  state.resources = nullptr;
  ZIRod500::SResManager::Terminate();
}

const ZIRod500::SResCollection* ModuleResources() { return state.resources.get(); }

CComPtr<ITypeLib> ModuleTypeLibrary(const Library& library) {
  const std::scoped_lock lock(state.typeLock);
  CComPtr<ITypeLib>& known = state.typeLibraries[&library];
  if (!known) known = BuildTypeLibrary(library);
  return known;
}

CComPtr<ITypeInfo> ModuleTypeInfo(REFGUID type) {
  CComPtr<ITypeInfo> info;
  for (const Library& library : ServedLibraries()) {
    const HRESULT hr = ModuleTypeLibrary(library)->GetTypeInfoOfGuid(type, info.Out());
    if (hr == TYPE_E_ELEMENTNOTFOUND) continue;
    Check(hr);
    return info;
  }
  throw ComError(TYPE_E_ELEMENTNOTFOUND);
}

}  // namespace tavrin
