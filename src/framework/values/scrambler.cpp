// The text form is the marker, a group with the number of bytes, and a group for every three scrambled bytes. A group
// holds 24 bits in four characters.
#include "framework/values/scrambler.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "tavrin/platform/error_info.h"
#include "tavrin/platform/text.h"

namespace tavrin {
namespace {

constexpr std::string_view builtInKey = "q7Vd+Kz2r/XwT9e!Lm4aHs8;Yc1uPf5N";

constexpr char16_t marker = u'#';
constexpr char16_t firstDigit = u'?';  // Of 64, up to '~'.
constexpr std::size_t groupLength = 4;
constexpr std::size_t groupBytes = 3;
constexpr std::size_t byteLimit = std::size_t{1} << 24;

enum class KeyVariant { older, current };

// Its own inverse.
std::string Scramble(std::string bytes, KeyVariant variant) {
  const char* setting = std::getenv("TAVRIN_CIPHER_KEY");
  const std::string_view key = setting && *setting ? setting : builtInKey;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::size_t salt = variant == KeyVariant::current ? 0xA5 + 29 * i : 0;
    bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()] ^ salt);
  }
  return bytes;
}

// The clear bytes are UTF-8, stretched to hold every text: a lone surrogate takes the three bytes of its number, and a
// null character two bytes, since a zero byte ends the text.
constexpr std::string_view nullBytes = "\xC0\x80";

bool IsLoneSurrogate(std::u16string_view text, std::size_t i) {
  if (IsHighSurrogate(text[i])) return i + 1 == text.size() || !IsLowSurrogate(text[i + 1]);
  return IsLowSurrogate(text[i]) && (i == 0 || !IsHighSurrogate(text[i - 1]));
}

std::string TextToBytes(std::u16string_view text) {
  std::string bytes;
  std::size_t done = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != 0 && !IsLoneSurrogate(text, i)) continue;
    bytes += ToUtf8(text.substr(done, i - done));
    done = i + 1;
    if (text[i] == 0) {
      bytes += nullBytes;
    } else {
      bytes += {'\xED', static_cast<char>(0x80 | (text[i] >> 6 & 0x3F)), static_cast<char>(0x80 | (text[i] & 0x3F))};
    }
  }
  return bytes + ToUtf8(text.substr(done));
}

std::u16string BytesToText(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::u16string text;
  std::size_t done = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::string_view rest = bytes.substr(i);
    const bool surrogate =
        rest.size() >= 3 && rest[0] == '\xED' && (rest[1] & 0xE0) == 0xA0 && (rest[2] & 0xC0) == 0x80;
    if (!surrogate && !rest.starts_with(nullBytes)) continue;
    text += ToUtf16(bytes.substr(done, i - done));
    text += static_cast<char16_t>(surrogate ? 0xD000 | (rest[1] & 0x3F) << 6 | (rest[2] & 0x3F) : 0);
    done = i + (surrogate ? 3 : nullBytes.size());
  }
  return text + ToUtf16(bytes.substr(done));
}

void AppendGroup(std::u16string& text, std::size_t bits) {
  for (const int shift : {18, 12, 6, 0}) text += static_cast<char16_t>(firstDigit + (bits >> shift & 0x3F));
}

std::size_t ReadGroup(std::u16string_view text) {
  std::size_t bits = 0;
  for (const char16_t digit : text.substr(0, groupLength)) bits = bits << 6 | (digit - firstDigit);
  return bits;
}

constexpr std::size_t GroupsFor(std::size_t bytes) { return (bytes + groupBytes - 1) / groupBytes; }

// The scrambled bytes of a text form without its marker. Nothing for any other text.
std::optional<std::string> ReadGroups(std::u16string_view text) {
  const auto isDigit = [](char16_t c) { return c >= firstDigit && c < firstDigit + 64; };
  if (text.size() < groupLength || !std::ranges::all_of(text, isDigit)) return std::nullopt;
  const std::size_t count = ReadGroup(text);
  if (text.size() != groupLength * (1 + GroupsFor(count))) return std::nullopt;
  std::string bytes;
  for (std::size_t i = groupLength; i < text.size(); i += groupLength) {
    const std::size_t bits = ReadGroup(text.substr(i));
    for (const int shift : {16, 8, 0}) bytes += static_cast<char>(bits >> shift);
  }
  bytes.resize(count);
  return bytes;
}

}  // namespace

std::u16string EncipherText(std::u16string_view clear) {
  if (clear.empty()) return {};
  std::string bytes = Scramble(TextToBytes(clear), KeyVariant::current);
  if (bytes.size() >= byteLimit) throw ComError(E_INVALIDARG);
  std::u16string text(1, marker);
  AppendGroup(text, bytes.size());
  bytes.resize(GroupsFor(bytes.size()) * groupBytes);
  for (std::size_t i = 0; i < bytes.size(); i += groupBytes) {
    AppendGroup(text, BYTE(bytes[i]) << 16 | BYTE(bytes[i + 1]) << 8 | BYTE(bytes[i + 2]));
  }
  return text;
}

std::u16string DecipherText(std::u16string_view enciphered) {
  const bool marked = enciphered.starts_with(marker);
  std::optional<std::string> bytes = ReadGroups(enciphered.substr(marked ? 1 : 0));
  const KeyVariant variant = marked && bytes ? KeyVariant::current : KeyVariant::older;
  return BytesToText(Scramble(bytes ? std::move(*bytes) : ToUtf8(enciphered), variant));
}

}  // namespace tavrin
