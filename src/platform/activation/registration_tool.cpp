// Starting regsvr32.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <span>
#include <vector>

#include "tavrin/platform/bstr.h"
#include "tavrin/platform/error_info.h"
#include "tavrin/platform/module.h"
#include "tavrin/platform/text.h"

using namespace tavrin;

namespace {

// A full path, or the bare name for a search of PATH.
std::string FindTool() {
  static constexpr char name[] = "regsvr32";
  // The address of `name` lies in this library, so this finds the library's own path and not that
  // of the host program.
  const std::filesystem::path library = ToUtf8(ModulePathOf(name));
  if (library.empty()) throw std::bad_alloc();
  // The build tree's layout, then the installed one.
  for (const char* folder : {"../bin", TAVRIN_BINDIR_FROM_LIBDIR}) {
    // A library in /x/lib gives /x/lib/../bin/regsvr32 first.
    std::string tool = library.parent_path() / folder / name;
    if (access(tool.c_str(), X_OK) == 0) return tool;
  }
  return name;
}

}  // namespace

HRESULT RunRegistrationTool(const LPCOLESTR* arguments, UINT count) {
  if (!arguments && count != 0) return E_POINTER;
  return Guard([&] {
    std::vector<std::string> words = {FindTool()};
    for (LPCOLESTR argument : std::span(arguments, count)) words.push_back(ToUtf8(TextView(argument)));
    // One more than the words, for the null that ends an argument list. The pointers lead into
    // `words`, which must not change from here on.
    std::vector<char*> vector(words.size() + 1);
    for (std::size_t i = 0; i < words.size(); ++i) vector[i] = words[i].data();

    pid_t child = 0;
    // Searches PATH if the name has no slash. No shell is involved, so an argument with spaces
    // stays whole.
    if (posix_spawnp(&child, vector[0], nullptr, nullptr, vector.data(), environ) != 0) return E_FAIL;
    int status = 0;
    if (TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) != child) return E_FAIL;
    // A tool that was ended by a signal counts as a failure, like a nonzero exit code.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? S_OK : E_FAIL;
  });
}
