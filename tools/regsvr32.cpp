// Registers or unregisters in-process servers: regsvr32 [/s] [/u] FILE...
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tavrin/platform/error_text.h"
#include "tavrin/platform/module.h"
#include "tavrin/platform/text.h"

using namespace tavrin;

namespace {

constexpr std::string_view usage =
    "Usage: regsvr32 [/s] [/u] FILE...\n"
    "  /s  print nothing; the exit status tells the result\n"
    "  /u  unregister\n"
    "The registry is the file that TAVRIN_REGISTRY names, else tavrin/registry in your configuration folder.\n";

enum ExitStatus { success = 0, badUsage = 1, cannotLoad = 3, noEntryPoint = 4, entryPointFailed = 5 };

struct Outcome {
  ExitStatus status;
  std::string message;
};

// A path may begin with a slash too, so only the whole word makes an option.
bool IsOption(std::string_view word, char letter) {
  return word.size() == 2 && (word[0] == '/' || word[0] == '-') && (word[1] | 0x20) == letter;
}

Outcome CallEntryPoint(const std::string& file, const std::string& name) {
  // The dynamic linker does not look in the working folder for a bare name, but a user expects that.
  std::error_code ignored;
  const bool isHere = file.find('/') == std::string::npos && std::filesystem::exists(file, ignored);
  const LoadedModule module(LoadLibraryW(ToUtf16(isHere ? "./" + file : file).c_str()));
  if (!module) return {cannotLoad, "Cannot load " + file + ": " + LastErrorDescription()};

  auto* entryPoint = FindExport<HRESULT()>(module.get(), name.c_str());
  if (!entryPoint) return {noEntryPoint, file + " does not export " + name + "."};

  SetErrorInfo(0, nullptr);
  const HRESULT hr = entryPoint();
  if (SUCCEEDED(hr)) return {success, name + " in " + file + " succeeded."};
  std::ostringstream message;
  message << name << " in " << file << " failed with 0x" << std::hex << std::uppercase << hr << '.';
  if (const std::string description = LastErrorDescription(); !description.empty()) message << ' ' << description;
  return {entryPointFailed, message.str()};
}

}  // namespace

int main(int argc, char** argv) {
  bool silent = false;
  bool unregister = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    if (IsOption(argv[i], 's')) {
      silent = true;
    } else if (IsOption(argv[i], 'u')) {
      unregister = true;
    } else {
      files.emplace_back(argv[i]);
    }
  }
  const auto isUnknownOption = [](const std::string& word) { return word.starts_with('-') || word == "/?"; };
  if (files.empty() || std::any_of(files.begin(), files.end(), isUnknownOption)) {
    if (!silent) std::cerr << usage;
    return badUsage;
  }

  ExitStatus status = success;
  for (const std::string& file : files) {
    const Outcome outcome = CallEntryPoint(file, unregister ? "DllUnregisterServer" : "DllRegisterServer");
    if (!silent) (outcome.status == success ? std::cout : std::cerr) << outcome.message << '\n';
    if (status == success) status = outcome.status;
  }
  return status;
}
