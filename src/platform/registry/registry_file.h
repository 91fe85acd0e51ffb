// The file that holds the registry.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/registry/key_set.h"

struct stat;

namespace tavrin {

// Keeps the keys of the file that the environment names, and reads it again only when it has changed. A writer
// replaces the whole file by a rename, so readers need no lock. Not for two threads at once. Throws ComError.
class RegistryFile {
 public:
  // A missing file has no keys.
  const KeySet& Read();
  void Update(std::span<const RegistryEdit> edits);

 private:
  // Tells one content of the file from another.
  struct Stamp {
    explicit Stamp(const struct stat& status);
    bool operator==(const Stamp&) const = default;

    std::uint64_t device;
    std::uint64_t inode;
    std::int64_t size;
    std::int64_t seconds;
    std::int64_t nanoseconds;
  };

  void Refresh(const std::string& path);

  KeySet keys_;
  std::optional<Stamp> stamp_;  // That of the file whose content keys_ is, if it is any file's.
};

}  // namespace tavrin
