// The registry as this process sees it: the keys registered for it alone, over those of the file.
//
// Paths are full paths. Every function may be called from any thread, and throws ComError.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/registry/key_set.h"

namespace tavrin::registry {

bool KeyExists(std::u16string_view path);
std::optional<std::u16string> FindValue(std::u16string_view path, std::u16string_view name = {});
std::vector<std::u16string> SubkeyNames(std::u16string_view path);

// Makes the edits in order, as one update. E_INVALIDARG, before any is made, when one has no key path.
void Update(std::span<const RegistryEdit> edits);

// Rises with each update that this process makes. What was looked up under an older number may be out of date.
std::uint64_t Generation();

// While one lives, its thread leaves the file alone: it reads and writes only the keys of this process.
class ProcessOnlyScope {
 public:
  ProcessOnlyScope();
  ProcessOnlyScope(const ProcessOnlyScope&) = delete;
  ProcessOnlyScope& operator=(const ProcessOnlyScope&) = delete;
  ~ProcessOnlyScope();
};

}  // namespace tavrin::registry
