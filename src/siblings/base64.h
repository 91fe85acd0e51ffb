#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tavrin/platform/types.h"

namespace tavrin {

std::u16string ToBase64(std::span<const BYTE> bytes);

// Passes over white space. Nothing for a text that is not base64.
std::optional<std::vector<BYTE>> FromBase64(std::u16string_view text);

}  // namespace tavrin
