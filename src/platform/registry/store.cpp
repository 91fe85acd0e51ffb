/*
 * Joins two layers of keys, those of this process and those of the file, behind one mutex. Search
 * asks the process's keys first and the file's after them, unless the thread is inside a
 * ProcessOnlyScope. Update writes to the layer that the scope selects and raises the generation,
 * by which callers notice that earlier lookups may be out of date.
 */
#include "platform/registry/store.h"

#include <atomic>
#include <mutex>

#include "platform/process_state.h"
#include "platform/registry/registry_file.h"
#include "tavrin/platform/error_info.h"

namespace tavrin::registry {
namespace {

struct Store {
  std::mutex mutex;
  KeySet processKeys;
  RegistryFile file;
};

std::atomic<std::uint64_t> generation = 0;
// A count rather than a flag, so that scopes can nest. Being per thread, it requires a scope to
// end on the thread where it began.
thread_local unsigned processOnlyScopes = 0;

// Shows the process's keys to `found`, and then, unless it gives true, those of the file.
template <class Predicate>
bool Search(Predicate found) {
  auto& store = ProcessState<Store>();
  const std::lock_guard lock(store.mutex);
  return found(store.processKeys) || (processOnlyScopes == 0 && found(store.file.Read()));
}

}  // namespace

bool KeyExists(std::u16string_view path) {
  return path == view64 || path == view32 || Search([&](const KeySet& keys) { return keys.Contains(path); });
}

std::optional<std::u16string> FindValue(std::u16string_view path, std::u16string_view name) {
  std::optional<std::u16string> result;
  Search([&](const KeySet& keys) {
    if (const std::u16string* data = keys.FindValue(path, name)) result = *data;
    return result.has_value();
  });
  return result;
}

std::vector<std::u16string> SubkeyNames(std::u16string_view path) {
  std::map<std::u16string, std::u16string> sorted;
  Search([&](const KeySet& keys) {
    keys.CollectSubkeys(path, sorted);
    // Giving false makes Search go on to the file, so the names of both layers are merged. The
    // process's spelling wins, as it is collected first.
    return false;
  });
  std::vector<std::u16string> names;
  names.reserve(sorted.size());
  for (auto& [upperName, name] : sorted) names.push_back(std::move(name));
  return names;
}

void Update(std::span<const RegistryEdit> edits) {
  for (const RegistryEdit& edit : edits) {
    if (!IsKeyPath(edit.path)) throw ComError(E_INVALIDARG);
  }
  auto& store = ProcessState<Store>();
  const std::lock_guard lock(store.mutex);
  // Raised under the mutex and before the edits, so whoever sees the new number waits in Search
  // until they are done. A failed update raises it too.
  ++generation;
  const bool processOnly = processOnlyScopes > 0;
  if (!processOnly) store.file.Update(edits);
  for (const RegistryEdit& edit : edits) {
    // The file comes first, so if it fails the process's keys stay unchanged. A deletion reaches
    // both layers, since a key left in this one would still be found.
    if (processOnly || edit.kind == RegistryEdit::Kind::deleteTree) store.processKeys.Apply(edit);
  }
}

std::uint64_t Generation() { return generation; }

ProcessOnlyScope::ProcessOnlyScope() { ++processOnlyScopes; }
ProcessOnlyScope::~ProcessOnlyScope() { --processOnlyScopes; }

}  // namespace tavrin::registry
