#pragma once

#include <cstring>
#include <string_view>
#include <vector>

#include "tavrin/platform/text.h"

namespace tavrin {

// Turns one UTF-8 text after another into a BSTR for an in-parameter, in the same memory.
class WideText {
 public:
  // The result lasts until the next call.
  BSTR operator()(std::string_view utf8) {
    if (buffer_.size() <= prefixUnits + utf8.size()) buffer_.resize(prefixUnits + utf8.size() + 1);
    BSTR text = buffer_.data() + prefixUnits;
    unsigned allBits = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) allBits |= text[i] = static_cast<BYTE>(utf8[i]);
    INT length = TextLength(utf8.size());
    if (allBits >= 0x80) length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, text, length);
    text[length] = 0;
    const auto bytes = static_cast<std::uint32_t>(length * sizeof(OLECHAR));
    std::memcpy(buffer_.data(), &bytes, sizeof bytes);
    return text;
  }

 private:
  static constexpr std::size_t prefixUnits = sizeof(std::uint32_t) / sizeof(OLECHAR);

  std::vector<OLECHAR> buffer_;
};

}  // namespace tavrin
