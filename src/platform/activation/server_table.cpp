/*
 * Loads servers, remembers them by path, and caches what the registry says about classes and
 * ProgIDs. FindServer turns a class into a path and leaves the rest to Load. Lookups share the
 * lock, while changes to the maps take it alone. A returned ServerUse counts as a user, which
 * keeps UnloadUnused away from that server.
 */
#include "platform/activation/server_table.h"

#include <mutex>

#include "platform/activation/loader.h"
#include "platform/described_error.h"
#include "platform/registry/store.h"

namespace tavrin {
namespace {

// The table's lock must be held.
ServerUse Use(Server& server) {
  // The count is atomic because several threads may get here under a shared lock.
  ++server.users;
  return ServerUse(&server);
}

template <class Cache>
const auto* FindCurrent(const Cache& cache, const typename Cache::key_type& key, std::uint64_t generation) {
  // An entry from an older generation is treated as missing, and the caller then overwrites it
  // with a fresh answer.
  const auto entry = cache.find(key);
  return entry != cache.end() && entry->second.generation == generation ? &entry->second.answer : nullptr;
}

}  // namespace

ServerUse ServerTable::Load(const std::u16string& path) {
  {
    const std::shared_lock lock(mutex_);
    if (const auto entry = servers_.find(path); entry != servers_.end()) return Use(entry->second);
  }
  // Done without the lock, because the module's start-up code may take long or activate classes
  // itself.
  LoadedModule module = LoadModule(path);
  auto* getClassObject = FindExport<HRESULT(REFCLSID, REFIID, void**)>(module.get(), "DllGetClassObject");
  if (!getClassObject) ThrowDescribedError(CO_E_ERRORINDLL, ToUtf8(path) + " does not export DllGetClassObject.");
  auto* canUnloadNow = FindExport<HRESULT()>(module.get(), "DllCanUnloadNow");

  const std::lock_guard lock(mutex_);
  Server& server = servers_[path];
  // The loser's extra module is released on return. It was declared before the lock, so that
  // happens after the lock has been left.
  if (!server.module) {  // Another thread may have been quicker.
    server.module = std::move(module);
    server.getClassObject = getClassObject;
    server.canUnloadNow = canUnloadNow;
  }
  return Use(server);
}

ServerUse ServerTable::FindServer(REFCLSID classId) {
  // Read before the registry is. If the registry changes in between, the new entry carries the old
  // number and is looked up again, instead of passing for current.
  const std::uint64_t generation = registry::Generation();
  {
    const std::shared_lock lock(mutex_);
    if (Server* const* server = FindCurrent(classes_, classId, generation)) return Use(**server);
  }
  const auto path = registry::FindValue(SubkeyPath(view64, u"CLSID\\" + GuidText(classId) + u"\\InprocServer32"));
  if (!path) return nullptr;
  ServerUse server = Load(*path);
  const std::lock_guard lock(mutex_);
  // The pointer stays good because a std::map does not move its elements.
  classes_[classId] = {server.get(), generation};
  return server;
}

std::optional<CLSID> ServerTable::FindClassId(std::u16string_view progId) {
  const std::uint64_t generation = registry::Generation();
  // One key for each spelling: "abc.Def" and "ABC.def" both become "ABC.DEF".
  const std::u16string key = ToUpperCase(progId);
  {
    const std::shared_lock lock(mutex_);
    if (const CLSID* known = FindCurrent(progIds_, key, generation)) return *known;
  }
  const auto text = registry::FindValue(SubkeyPath(view64, key + u"\\CLSID"));
  CLSID classId = {};
  if (!text || !ParseGuid<OLECHAR>(*text, classId)) return {};
  const std::lock_guard lock(mutex_);
  progIds_[key] = {classId, generation};
  return classId;
}

void ServerTable::UnloadUnused() {
  decltype(servers_) unused;  // Unloaded when the lock has been left.
  const std::lock_guard lock(mutex_);
  for (auto next = servers_.begin(); next != servers_.end();) {
    // Steps on first, since extracting the entry would invalidate an iterator that still pointed
    // at it.
    const auto entry = next++;
    const Server& server = entry->second;
    if (server.users > 0 || !server.canUnloadNow || server.canUnloadNow() != S_OK) continue;
    // These entries point at the server and would dangle after it has gone.
    std::erase_if(classes_, [&](const auto& cached) { return cached.second.answer == &server; });
    unused.insert(servers_.extract(entry));
  }
}

}  // namespace tavrin
