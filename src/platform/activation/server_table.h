// The servers that activation has loaded, and what it has learnt from the registry.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "tavrin/platform/module.h"

namespace tavrin {

struct Server {
  LoadedModule module;
  HRESULT (*getClassObject)(REFCLSID classId, REFIID interfaceId, void** object) = nullptr;
  HRESULT (*canUnloadNow)() = nullptr;
  std::atomic<unsigned> users = 0;
};

struct ServerUseEnder {
  void operator()(Server* server) const { --server->users; }
};

// Keeps a server loaded during a call, which its own lock count cannot do before it has made the object.
using ServerUse = std::unique_ptr<Server, ServerUseEnder>;

// Safe for many threads. It holds no class factory, which would keep a server from saying that it can be unloaded, and
// no lock while a server starts, stops or makes an object. Throws ComError.
class ServerTable {
 public:
  ServerUse Load(const std::u16string& path);
  // Null for a class that is not registered.
  ServerUse FindServer(REFCLSID classId);
  std::optional<CLSID> FindClassId(std::u16string_view progId);
  void UnloadUnused();

 private:
  // An answer of the registry, good until this process next changes the registry.
  template <class Answer>
  struct Cached {
    Answer answer;
    std::uint64_t generation;
  };

  std::shared_mutex mutex_;
  std::map<std::u16string, Server> servers_;  // By path.
  std::unordered_map<CLSID, Cached<Server*>, GuidHash> classes_;
  std::unordered_map<std::u16string, Cached<CLSID>> progIds_;  // By ProgID in upper case.
};

}  // namespace tavrin
