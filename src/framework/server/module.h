// The state of the shared object that this framework is linked into.
#pragma once

#include <span>

#include "framework/server/class_object.h"
#include "utility/resources.h"

namespace tavrin {

// One type library of a server, version 1.0, and the classes that it serves.
struct Library {
  GUID id;
  LPCOLESTR name;
  std::span<const ObjectMapEntry> objectMap;
  // Types that no served class leads to: classes that are only declared, enumerations that no member has.
  std::span<const TypeDescription> otherTypes = {};
  std::span<const GUID> imports = {};
};

// Each server defines this.
std::span<const Library> ServedLibraries();

// The module stays loaded while an object or a class factory is held, or a factory is locked.
void LockModule();
void UnlockModule();
bool IsModuleLocked();

void StartModule(HMODULE module);
void ShutDownModule();

// Null before the module starts, and when the collection's file is missing.
const ZIRod500::SResCollection* ModuleResources();

// Built on first use. Both throw ComError.
CComPtr<ITypeLib> ModuleTypeLibrary(const Library& library);
CComPtr<ITypeInfo> ModuleTypeInfo(REFGUID type);

// Both throw ComError at the first failure, and leave what was done before it.
void RegisterModule();
void UnregisterModule();

// Runs the registration tool on a server that is still registered for the class in either view, such as this library's
// build for another word size, whose shared keys an unregistration has just removed. False when there is none.
bool ReregisterOtherView(REFCLSID classId);

}  // namespace tavrin
