// A registry file of a test's own.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "support/scoped_variable.h"

namespace tavrin::test {

// Points this process and its children at a registry file, not yet there, in a new temporary folder.
class ScratchRegistry {
 public:
  ScratchRegistry() = default;
  ~ScratchRegistry() { std::filesystem::remove_all(folder); }

  std::string Text() const {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
  }
  void Overwrite(std::string_view text) const { std::ofstream(file) << text; }

  const std::filesystem::path folder = MakeFolder();
  const std::filesystem::path file = folder / "registry";

 private:
  static std::filesystem::path MakeFolder() {
    std::string path = std::filesystem::temp_directory_path() / "tavrin-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("no temporary folder");
    return std::filesystem::canonical(path);
  }

  ScopedVariable variable_{"TAVRIN_REGISTRY", file.c_str()};
};

}  // namespace tavrin::test
