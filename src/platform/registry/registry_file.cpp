#include "platform/registry/registry_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/described_error.h"

namespace tavrin {
namespace {

// Empty when the environment names no place for the file.
std::string RegistryPath() {
  const auto setting = [](const char* name) -> std::string {
    const char* value = secure_getenv(name);
    return value ? value : "";
  };
  if (std::string path = setting("TAVRIN_REGISTRY"); !path.empty()) return path;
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

// An open file, whose failures are thrown with one result code.
class File {
 public:
  File(std::string path, int flags, HRESULT failure)
      : path_(std::move(path)),
        failure_(failure),
        descriptor_(Call([&] { return open(path_.c_str(), flags | O_CLOEXEC, 0666); })) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { close(descriptor_); }

  struct stat Status() const {
    struct stat status = {};
    Call([&] { return fstat(descriptor_, &status); });
    return status;
  }

  // Waits for other holders. The lock ends when the file is closed.
  void Lock() const {
    Call([&] { return flock(descriptor_, LOCK_EX); });
  }

  std::string ReadAll() const {
    std::string text;
    char block[4096];
    while (const auto size = Call([&] { return read(descriptor_, block, sizeof block); })) text.append(block, size);
    return text;
  }

  void WriteAll(std::string_view text) const {
    while (!text.empty()) text.remove_prefix(Call([&] { return write(descriptor_, text.data(), text.size()); }));
  }

  // Takes the place of another file, with its permissions.
  void Replace(const std::string& path) const {
    if (struct stat old = {}; stat(path.c_str(), &old) == 0) Call([&] { return fchmod(descriptor_, old.st_mode); });
    // The file system's own clock is too coarse to tell two quick updates apart, and inode numbers come round again.
    timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    const timespec times[] = {now, now};
    Call([&] { return futimens(descriptor_, times); });
    Call([&] { return fdatasync(descriptor_); });
    Call([&] { return rename(path_.c_str(), path.c_str()); });
  }

 private:
  // Makes a system call, again if a signal interrupts it.
  template <class SystemCall>
  std::invoke_result_t<SystemCall> Call(SystemCall call) const {
    for (;;) {
      if (const auto result = call(); result >= 0) return result;
      if (errno != EINTR) ThrowFileError(failure_, path_, std::generic_category().message(errno));
    }
  }

  std::string path_;
  HRESULT failure_;
  int descriptor_;
};

// Makes the file's folder and gives the path with its links resolved, so that a link to the file stays a link.
std::string PrepareForWriting(const std::string& path) {
  if (path.empty()) {
    ThrowDescribedError(REGDB_E_WRITEREGDB, "There is no place for the registry file: set TAVRIN_REGISTRY or HOME.");
  }
  try {
    const auto resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path));
    std::filesystem::create_directories(resolved.parent_path());
    return resolved;
  } catch (const std::filesystem::filesystem_error& error) {
    ThrowFileError(REGDB_E_WRITEREGDB, path, error.code().message());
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
    if (errno != ENOENT && errno != ENOTDIR) {
      ThrowFileError(REGDB_E_READREGDB, path, std::generic_category().message(errno));
    }
    keys_ = {};
    stamp_.reset();
    return;
  }
  if (stamp_ == Stamp(status)) return;
  if (!S_ISREG(status.st_mode)) ThrowFileError(REGDB_E_READREGDB, path, "it is not a regular file");

  const File file(path, O_RDONLY, REGDB_E_READREGDB);
  const Stamp stamp(file.Status());
  keys_ = KeySet::Parse(file.ReadAll(), path);
  stamp_ = stamp;
}

void RegistryFile::Update(std::span<const RegistryEdit> edits) {
  // Deleting what the file does not hold needs neither a folder nor the right to write.
  const KeySet& current = Read();
  const auto deletesNothing = [&](const RegistryEdit& edit) {
    return edit.kind == RegistryEdit::Kind::deleteTree && !current.Contains(edit.path);
  };
  if (std::all_of(edits.begin(), edits.end(), deletesNothing)) return;

  const std::string path = PrepareForWriting(RegistryPath());
  const File lock(path + ".lock", O_RDWR | O_CREAT | O_NOFOLLOW, REGDB_E_WRITEREGDB);
  lock.Lock();
  Refresh(path);

  stamp_.reset();  // Should the update fail, the next read fetches the keys from the file again.
  for (const RegistryEdit& edit : edits) keys_.Apply(edit);

  const std::string draftPath = path + ".new";
  unlink(draftPath.c_str());  // A writer that failed may have left one.
  const File draft(draftPath, O_WRONLY | O_CREAT | O_EXCL, REGDB_E_WRITEREGDB);
  draft.WriteAll(keys_.Text());
  draft.Replace(path);
  stamp_ = Stamp(draft.Status());
}

}  // namespace tavrin
