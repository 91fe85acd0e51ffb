/*
 * Keeps the registry file's keys in memory and writes changes back. Read passes through Refresh,
 * which parses the file only when its stamp differs from the remembered one. Update takes a lock,
 * refreshes once more so that edits of other processes are kept, applies its own and replaces the
 * file. Errors of the system become a ComError with a code for reading or for writing.
 */
#include "platform/registry/registry_file.h"

#include <algorithm>
#include <cstdlib>

#include "platform/described_error.h"
#include "platform/files.h"

namespace tavrin {
namespace {

// Empty when the environment names no place for the file.
std::string RegistryPath() {
  const auto setting = [](const char* name) -> std::string {
    // In a process that runs with raised privileges secure_getenv gives null, so the variable
    // counts as not set.
    const char* value = secure_getenv(name);
    return value ? value : "";
  };
  if (std::string path = setting("TAVRIN_REGISTRY"); !path.empty()) return path;
  // A relative folder is passed over, and HOME decides instead.
  if (const std::string folder = setting("XDG_CONFIG_HOME"); folder.starts_with('/')) {
    return folder + "/tavrin/registry";
  }
  const std::string home = setting("HOME");
  return home.empty() ? home : home + "/.config/tavrin/registry";
}

[[noreturn]] void ThrowFileError(HRESULT code, const std::string& path, const std::string& reason) {
  ThrowDescribedError(code, "The registry file " + path + " cannot be " +
                                (code == REGDB_E_READREGDB ? "read: " : "written: ") + reason + ".");
}

// Gives the file's failures one result code.
template <class Body>
void Accessing(const std::string& path, HRESULT failure, Body body) {
  // Only a std::system_error gets the code here. Other exceptions pass through as they are.
  try {
    body();
  } catch (const std::system_error& error) {
    ThrowFileError(failure, path, error.code().message());
  }
}

}  // namespace

RegistryFile::Stamp::Stamp(const struct stat& status)
    : device(status.st_dev),
      inode(status.st_ino),
      size(status.st_size),
      seconds(status.st_mtim.tv_sec),
      nanoseconds(status.st_mtim.tv_nsec) {}

const KeySet& RegistryFile::Read() {
  Refresh(RegistryPath());
  return keys_;
}

void RegistryFile::Refresh(const std::string& path) {
  struct stat status = {};
  if (stat(path.c_str(), &status) != 0) {
    // Both codes mean that there is no such file, which counts as an empty registry. An empty path
    // ends here too, as stat gives ENOENT for it.
    if (errno != ENOENT && errno != ENOTDIR) {
      ThrowFileError(REGDB_E_READREGDB, path, std::generic_category().message(errno));
    }
    keys_ = {};
    stamp_.reset();
    return;
  }
  if (stamp_ == Stamp(status)) return;
  if (!S_ISREG(status.st_mode)) ThrowFileError(REGDB_E_READREGDB, path, "it is not a regular file");

  Accessing(path, REGDB_E_READREGDB, [&] {
    const File file(path, O_RDONLY);
    // The stamp comes from the opened file, not from the stat above, so it belongs to the content
    // read even if the path was replaced in between. It is stored only after Parse succeeds, so a
    // damaged file is tried again at the next read.
    const Stamp stamp(file.Status());
    keys_ = KeySet::Parse(file.ReadAll(), path);
    stamp_ = stamp;
  });
}

void RegistryFile::Update(std::span<const RegistryEdit> edits) {
  // Deleting what the file does not hold needs neither a folder nor the right to write.
  const KeySet& current = Read();
  const auto deletesNothing = [&](const RegistryEdit& edit) {
    return edit.kind == RegistryEdit::Kind::deleteTree && !current.Contains(edit.path);
  };
  if (std::all_of(edits.begin(), edits.end(), deletesNothing)) return;

  const std::string path = RegistryPath();
  if (path.empty()) {
    ThrowDescribedError(REGDB_E_WRITEREGDB, "There is no place for the registry file: set TAVRIN_REGISTRY or HOME.");
  }
  Accessing(path, REGDB_E_WRITEREGDB, [&] {
    const std::filesystem::path target = FollowLinks(path);  // Writers that come by different links share one lock.
    std::filesystem::create_directories(target.parent_path());
    // The lock is on a file of its own, because the target is replaced by each update and a lock
    // on it would stay with the old file.
    const File lock(target.native() + ".lock", O_RDWR | O_CREAT | O_NOFOLLOW);
    lock.Lock();
    // Another process may have written between the first Read and the lock. Without this its edits
    // would be overwritten.
    Refresh(target);

    stamp_.reset();  // Should the update fail, the next read fetches the keys from the file again.
    for (const RegistryEdit& edit : edits) keys_.Apply(edit);
    stamp_ = Stamp(ReplaceFile(target, keys_.Text()));
  });
}

}  // namespace tavrin
