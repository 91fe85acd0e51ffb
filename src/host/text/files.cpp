/*
 * Reads a file piece by piece into one string, and replaces a file by renaming a new one over it.
 * ReplaceFile resolves the path and checks what is there before a Replacement creates the new
 * file, so a refusal leaves nothing to clear away. Permissions come first, then the content, then
 * the rename.
 */
#include "host/text/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "host/failure.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;

constexpr HRESULT fileNotFound = 0x80070002_hr;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The default argument takes errno at the moment of the call, so nothing that could change errno
// may come between the failed call and this one.
[[noreturn]] void ThrowFileError(const fs::path& path, int error = errno) {
  if (error == ENOMEM) throw std::bad_alloc();
  const HRESULT code = error == ENOENT ? fileNotFound : error == EACCES ? E_ACCESSDENIED : E_FAIL;
  throw WithPlace(DescribedError(code, std::generic_category().message(error) + "."), "file " + Quoted(path.native()));
}

// A new file beside the target, which goes again unless it takes the target's place.
class Replacement {
 public:
  explicit Replacement(const fs::path& target) : target_(target) {
    for (unsigned attempt = 0; !file_; ++attempt) {
      path_ = target.parent_path() / (".tavrin-" + std::to_string(getpid()) + "-" + std::to_string(attempt));
      // The x mode fails with EEXIST rather than open a file that is there, and only then is the
      // next number tried: in process 7, .tavrin-7-0 and then .tavrin-7-1.
      file_.reset(std::fopen(path_.c_str(), "wxe"));
      if (!file_ && errno != EEXIST) ThrowFileError(target);
    }
  }
  ~Replacement() {
    if (!path_.empty()) std::remove(path_.c_str());
  }

  void SetPermissions(mode_t mode) const { Expect(fchmod(fileno(file_.get()), mode & ACCESSPERMS) == 0); }

  void Commit(std::string_view content) {
    Expect(std::fwrite(content.data(), 1, content.size(), file_.get()) == content.size());
    // Both come before the rename, so that after a crash the target's name does not stand for
    // content that was not yet stored.
    Expect(std::fflush(file_.get()) == 0 && fsync(fileno(file_.get())) == 0);
    Expect(std::rename(path_.c_str(), target_.c_str()) == 0);
    // The name is gone after the rename, and an empty path tells the destructor to remove nothing.
    path_.clear();
  }

 private:
  void Expect(bool success) const {
    if (!success) ThrowFileError(target_);
  }

  const fs::path& target_;
  fs::path path_;
  File file_;
};

}  // namespace

std::string ReadWholeFile(const fs::path& path) {
  const File file(std::fopen(path.c_str(), "re"));
  if (!file) ThrowFileError(path);
  std::string content;
  std::array<char, 16384> piece;
  // A count of zero means the end or a failure, which only ferror tells apart.
  while (const std::size_t size = std::fread(piece.data(), 1, piece.size(), file.get())) {
    content.append(piece.data(), size);
  }
  if (std::ferror(file.get())) ThrowFileError(path);
  return content;
}

void ReplaceFile(const fs::path& path, std::string_view content) {
  std::error_code error;
  const fs::path target = fs::weakly_canonical(path, error);
  if (error) ThrowFileError(path, error.value());

  struct stat existing = {};
  const bool exists = stat(target.c_str(), &existing) == 0;
  // Renaming would replace what may not be written, and a device too.
  if (exists && !S_ISREG(existing.st_mode)) ThrowFileError(path, S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
  if (exists && access(target.c_str(), W_OK) != 0) ThrowFileError(path);

  Replacement replacement(target);
  // Done while the file is still empty, so that the content is not readable under the default mode
  // meanwhile.
  if (exists) replacement.SetPermissions(existing.st_mode);
  replacement.Commit(content);
}

}  // namespace tavrin
