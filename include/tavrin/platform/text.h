// Text: UTF-8 (the ANSI code page) to and from UTF-16, comparison without regard to case, and the text of a GUID.
// Nothing here depends on the process locale.
#pragma once

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tavrin/platform/types.h"

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_UTF8 = 65001;
// Without these flags, what is ill-formed becomes U+FFFD; with them the conversion fails.
inline constexpr DWORD MB_ERR_INVALID_CHARS = 0x08;
inline constexpr DWORD WC_ERR_INVALID_CHARS = 0x80;

// Both give the number of units written, or needed when `capacity` is 0, and 0 for a failure. A length of -1 stands for
// the text up to and including its terminator.
TAVRIN_API INT MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, INT length, LPOLESTR buffer,
                                   INT capacity);
TAVRIN_API INT WideCharToMultiByte(UINT codePage, DWORD flags, LPCOLESTR text, INT length, char* buffer, INT capacity,
                                   const char* defaultCharacter, BOOL* usedDefaultCharacter);

inline constexpr INT CSTR_LESS_THAN = 1;
inline constexpr INT CSTR_EQUAL = 2;
inline constexpr INT CSTR_GREATER_THAN = 3;

// Compares code unit by code unit, ignoring case by taking each in upper case. A length of -1 stands for the text up to
// its terminator. Gives 0 for a null text.
TAVRIN_API INT CompareStringOrdinal(LPCOLESTR a, INT aLength, LPCOLESTR b, INT bLength, BOOL ignoreCase);
// Puts a text into upper case in place, by the mapping that CompareStringOrdinal uses. Gives the length.
TAVRIN_API DWORD CharUpperBuffW(LPOLESTR text, DWORD length);

// Writes the form with braces, in upper case. Gives 39, the units written with the terminator, or 0 if they do not fit.
TAVRIN_API INT StringFromGUID2(REFGUID guid, LPOLESTR buffer, INT capacity);
// Both read the form with braces; a null text is the null GUID. They fail with CO_E_CLASSSTRING and E_INVALIDARG.
TAVRIN_API HRESULT CLSIDFromString(LPCOLESTR text, CLSID* classId);
TAVRIN_API HRESULT IIDFromString(LPCOLESTR text, IID* interfaceId);

namespace tavrin {

// A size as the functions above take it. Throws std::length_error.
inline INT TextLength(std::size_t size) {
  if (size > INT_MAX) throw std::length_error("text too long");
  return static_cast<INT>(size);
}

constexpr bool IsHighSurrogate(OLECHAR c) { return (c & 0xFC00) == 0xD800; }
constexpr bool IsLowSurrogate(OLECHAR c) { return (c & 0xFC00) == 0xDC00; }

// Without the ASCII white space at its ends.
constexpr std::u16string_view Trim(std::u16string_view text) {
  constexpr std::u16string_view whiteSpace = u" \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(whiteSpace) + 1);
}

inline std::string ToUtf8(std::u16string_view text) {
  const auto convert = [&](char* buffer, INT capacity) {
    return WideCharToMultiByte(CP_UTF8, 0, text.data(), TextLength(text.size()), buffer, capacity, nullptr, nullptr);
  };
  std::string result(convert(nullptr, 0), '\0');
  if (result.empty() && !text.empty()) throw std::length_error("text too long");
  convert(result.data(), TextLength(result.size()));
  return result;
}

inline std::u16string ToUtf16(std::string_view text) {
  std::u16string result(text.size(), u'\0');
  const INT length = TextLength(text.size());
  result.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), length));
  return result;
}

inline bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    if ((a[i] | b[i]) >= 0x80) {
      if (CompareStringOrdinal(&a[i], 1, &b[i], 1, TRUE) != CSTR_EQUAL) return false;
    } else if (const int lower = a[i] | 0x20; lower != (b[i] | 0x20) || lower < 'a' || lower > 'z') {
      return false;
    }
  }
  return true;
}

// A key under which texts that differ only in case are equal.
inline std::u16string ToUpperCase(std::u16string_view text) {
  std::u16string result(text);
  CharUpperBuffW(result.data(), TextLength(result.size()));
  return result;
}

inline std::u16string GuidText(REFGUID guid) {
  OLECHAR text[39];
  StringFromGUID2(guid, text, sizeof text / sizeof *text);
  return text;
}

}  // namespace tavrin
