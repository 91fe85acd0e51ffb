#include "siblings/base64.h"

#include <array>

namespace tavrin {
namespace {

constexpr std::u16string_view digits = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char16_t padding = u'=';
constexpr std::u16string_view whiteSpace = u" \t\r\n";

constexpr BYTE noDigit = 0xFF;
constexpr auto digitValues = [] {
  std::array<BYTE, 128> values = {};
  values.fill(noDigit);
  for (BYTE value = 0; const char16_t digit : digits) values[digit] = value++;
  return values;
}();

}  // namespace

std::u16string ToBase64(std::span<const BYTE> bytes) {
  std::u16string text((bytes.size() + 2) / 3 * 4, padding);
  auto next = text.begin();
  unsigned bits = 0;
  unsigned bitCount = 0;
  for (const BYTE byte : bytes) {
    bits = bits << 8 | byte;
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) *next++ = digits[bits >> (bitCount - 6) & 0x3F];
  }
  if (bitCount > 0) *next = digits[bits << (6 - bitCount) & 0x3F];
  return text;
}

std::optional<std::vector<BYTE>> FromBase64(std::u16string_view text) {
  std::vector<BYTE> bytes;
  bytes.reserve(text.size() / 4 * 3);
  unsigned bits = 0;
  unsigned bitCount = 0;
  std::size_t paddingCount = 0;
  for (const char16_t c : text) {
    const BYTE value = c < digitValues.size() ? digitValues[c] : noDigit;
    if (value != noDigit && paddingCount == 0) {
      bits = bits << 6 | value;
      for (bitCount += 6; bitCount >= 8; bitCount -= 8) bytes.push_back(static_cast<BYTE>(bits >> (bitCount - 8)));
    } else if (c == padding) {
      ++paddingCount;
    } else if (whiteSpace.find(c) == std::u16string_view::npos) {
      return std::nullopt;
    }
  }
  // Each padding character stands for two bits left over.
  if (paddingCount > 2 || bitCount != 2 * paddingCount) return std::nullopt;
  return bytes;
}

}  // namespace tavrin
