// Whole files in and out, for the registry and for the host library. A failure is thrown as std::system_error.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace tavrin {

[[noreturn]] inline void ThrowSystemError(int error = errno) {
  throw std::system_error(error, std::generic_category());
}

// Makes a system call, again if a signal interrupts it.
template <class Call>
auto SystemCall(Call call) {
  const auto result = TEMP_FAILURE_RETRY(call());
  if (result < 0) ThrowSystemError();
  return result;
}

class File {
 public:
  File(const std::filesystem::path& path, int flags, mode_t permissions = DEFFILEMODE)
      : descriptor_(static_cast<int>(SystemCall([&] { return open(path.c_str(), flags | O_CLOEXEC, permissions); }))) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { close(descriptor_); }

  struct stat Status() const {
    struct stat status = {};
    SystemCall([&] { return fstat(descriptor_, &status); });
    return status;
  }

  void SetPermissions(mode_t permissions) const {
    SystemCall([&] { return fchmod(descriptor_, permissions); });
  }

  // Waits for other holders. The lock ends when the file is closed.
  void Lock() const {
    SystemCall([&] { return flock(descriptor_, LOCK_EX); });
  }

  std::string ReadAll() const {
    std::string text;
    std::array<char, 16384> block;
    while (const auto size = SystemCall([&] { return read(descriptor_, block.data(), block.size()); })) {
      text.append(block.data(), size);
    }
    return text;
  }

  // Returns when the text is on the disk.
  void WriteAll(std::string_view text) const {
    while (!text.empty()) text.remove_prefix(SystemCall([&] { return write(descriptor_, text.data(), text.size()); }));
    // The file system's own clock is too coarse to tell two quick updates apart, and inode numbers come round again.
    timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    const timespec times[] = {now, now};
    futimens(descriptor_, times);
    SystemCall([&] { return fsync(descriptor_); });
  }

 private:
  int descriptor_;
};

// The full path of the file that a path leads to, be it there yet or not.
inline std::filesystem::path FollowLinks(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  constexpr int mostLinks = 40;
  fs::path target = fs::absolute(path);
  for (int links = 0; fs::is_symlink(target); ++links) {
    if (links == mostLinks) ThrowSystemError(ELOOP);
    target = target.parent_path() / fs::read_symlink(target);
  }
  return target;
}

// A new file beside another, which goes again unless it takes that one's place.
class Draft {
 public:
  Draft(const std::filesystem::path& target, mode_t permissions)
      : path_(target.parent_path() / UniqueName()), file_(path_, O_WRONLY | O_CREAT | O_EXCL, permissions) {}
  ~Draft() {
    if (!path_.empty()) unlink(path_.c_str());
  }

  const File& file() const { return file_; }

  void Replace(const std::filesystem::path& target) {
    SystemCall([&] { return rename(path_.c_str(), target.c_str()); });
    path_.clear();
  }

 private:
  static std::string UniqueName() {
    return ".tavrin-" + std::to_string(gettid()) + "-" +
           std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
  }

  std::filesystem::path path_;
  File file_;
};

// Writes beside the file and renames, so that a reader sees one whole content and a failure leaves the old one. A link
// stays a link, and an existing file's permissions are kept. Gives the status of the new file.
inline struct stat ReplaceFile(const std::filesystem::path& path, std::string_view content) {
  const std::filesystem::path target = FollowLinks(path);
  struct stat old = {};
  const bool exists = stat(target.c_str(), &old) == 0;
  // Renaming would replace what may not be written, and a device too.
  if (exists && !S_ISREG(old.st_mode)) ThrowSystemError(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
  if (exists && access(target.c_str(), W_OK) != 0) ThrowSystemError();

  const mode_t permissions = exists ? old.st_mode & ACCESSPERMS : DEFFILEMODE;
  Draft draft(target, permissions);
  if (exists) draft.file().SetPermissions(permissions);  // The umask may have taken some away.
  draft.file().WriteAll(content);
  const struct stat status = draft.file().Status();
  draft.Replace(target);
  return status;
}

}  // namespace tavrin
