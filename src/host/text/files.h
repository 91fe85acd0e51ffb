// Whole files in and out. Failures are thrown, and name the file.
#pragma once

#include <filesystem>
#include <string>

namespace tavrin {

std::string ReadWholeFile(const std::filesystem::path& path);

// Writes beside the file and renames, so that a failure leaves it as it was. A link is followed, and an existing
// file's permissions are kept.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

}  // namespace tavrin
