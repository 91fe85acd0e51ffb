#pragma once

#include <dlfcn.h>

namespace tavrin::test {

inline bool IsLoaded(const char* server) {
  void* handle = dlopen(server, RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

}  // namespace tavrin::test
