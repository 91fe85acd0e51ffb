#include "tavrin/platform/text.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cwctype>
#include <optional>
#include <type_traits>

namespace tavrin {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Each takes one character off the front of a text that does not start with ASCII. Nothing for an ill-formed one.
std::optional<char32_t> TakeCharacter(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (!IsSurrogate(first)) return first;
  if (first >= 0xDC00 || text.empty() || !IsLowSurrogate(text.front())) return std::nullopt;
  const char32_t second = text.front();
  text.remove_prefix(1);
  return 0x10000 + ((first & 0x3FF) << 10 | (second & 0x3FF));
}

std::optional<char32_t> TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<BYTE>(text.front());
  text.remove_prefix(1);
  if (lead < 0xC2 || lead > 0xF4) return std::nullopt;
  const unsigned trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t c = lead & (0x3FU >> trailing);
  for (unsigned i = 0; i < trailing; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return std::nullopt;
    c = c << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
  if (c < least[trailing] || c > 0x10FFFF || IsSurrogate(c)) return std::nullopt;
  return c;
}

// Writes what fits into a buffer, and counts everything.
template <class Unit>
struct Output {
  void Put(char32_t unit) {
    if (size < capacity) buffer[size] = static_cast<Unit>(unit);
    ++size;
  }

  Unit* buffer;
  std::size_t capacity;
  std::size_t size = 0;
};

void PutCharacter(Output<char16_t>& output, char32_t c) {
  if (c < 0x10000) return output.Put(c);
  output.Put(0xD800 | (c - 0x10000) >> 10);
  output.Put(0xDC00 | (c & 0x3FF));
}

void PutCharacter(Output<char>& output, char32_t c) {
  unsigned trailing = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  output.Put(0xFF80U >> trailing | c >> 6 * trailing);
  while (trailing-- > 0) output.Put(0x80 | (c >> 6 * trailing & 0x3F));
}

template <class From, class To>
INT Transcode(UINT codePage, bool strict, const From* source, INT length, To* buffer, INT capacity) {
  if ((codePage != CP_ACP && codePage != CP_UTF8) || !source || capacity < 0 || (capacity > 0 && !buffer)) return 0;
  std::basic_string_view<From> text(source, length < 0 ? std::char_traits<From>::length(source) + 1 : length);
  Output<To> output = {buffer, static_cast<std::size_t>(capacity)};
  while (!text.empty()) {
    if (const auto unit = static_cast<std::make_unsigned_t<From>>(text.front()); unit < 0x80) {
      output.Put(unit);
      text.remove_prefix(1);
      continue;
    }
    const std::optional<char32_t> c = TakeCharacter(text);
    if (!c && strict) return 0;
    PutCharacter(output, c.value_or(replacementCharacter));
  }
  return output.size <= (capacity > 0 ? output.capacity : INT_MAX) ? static_cast<INT>(output.size) : 0;
}

OLECHAR UpperCase(OLECHAR c) {
  if (c < 0x80) return c >= u'a' && c <= u'z' ? static_cast<OLECHAR>(c - u'a' + u'A') : c;
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  const wint_t upper = unicode ? towupper_l(c, unicode) : c;
  // The dotless i and the long s stay apart from the ASCII letters, so that only ASCII matches a keyword.
  return upper >= 0x80 && upper <= 0xFFFF ? static_cast<OLECHAR>(upper) : c;
}

std::u16string_view CountedText(LPCOLESTR text, INT length) {
  return length < 0 ? std::u16string_view(text) : std::u16string_view(text, length);
}

HRESULT ReadGuid(LPCOLESTR text, GUID* guid, HRESULT malformed) {
  if (!guid) return E_INVALIDARG;
  *guid = GUID_NULL;
  return !text || ParseGuid(std::u16string_view(text), *guid) ? S_OK : malformed;
}

}  // namespace
}  // namespace tavrin

INT MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, INT length, LPOLESTR buffer, INT capacity) {
  return tavrin::Transcode(codePage, flags & MB_ERR_INVALID_CHARS, text, length, buffer, capacity);
}

INT WideCharToMultiByte(UINT codePage, DWORD flags, LPCOLESTR text, INT length, char* buffer, INT capacity,
                        const char* /*defaultCharacter*/, BOOL* usedDefaultCharacter) {
  if (usedDefaultCharacter) *usedDefaultCharacter = FALSE;
  return tavrin::Transcode(codePage, flags & WC_ERR_INVALID_CHARS, text, length, buffer, capacity);
}

INT CompareStringOrdinal(LPCOLESTR a, INT aLength, LPCOLESTR b, INT bLength, BOOL ignoreCase) {
  if (!a || !b) return 0;
  const std::u16string_view left = tavrin::CountedText(a, aLength);
  const std::u16string_view right = tavrin::CountedText(b, bLength);
  const auto order = std::lexicographical_compare_three_way(
      left.begin(), left.end(), right.begin(), right.end(),
      [&](OLECHAR x, OLECHAR y) { return ignoreCase ? tavrin::UpperCase(x) <=> tavrin::UpperCase(y) : x <=> y; });
  return std::is_lt(order) ? CSTR_LESS_THAN : std::is_gt(order) ? CSTR_GREATER_THAN : CSTR_EQUAL;
}

DWORD CharUpperBuffW(LPOLESTR text, DWORD length) {
  if (!text) return 0;
  std::transform(text, text + length, text, tavrin::UpperCase);
  return length;
}

INT StringFromGUID2(REFGUID guid, LPOLESTR buffer, INT capacity) {
  char text[39];
  const BYTE* tail = guid.Data4;
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.Data1, guid.Data2,
                guid.Data3, tail[0], tail[1], tail[2], tail[3], tail[4], tail[5], tail[6], tail[7]);
  return capacity >= INT{sizeof text} ? MultiByteToWideChar(CP_ACP, 0, text, sizeof text, buffer, capacity) : 0;
}

HRESULT CLSIDFromString(LPCOLESTR text, CLSID* classId) { return tavrin::ReadGuid(text, classId, CO_E_CLASSSTRING); }

HRESULT IIDFromString(LPCOLESTR text, IID* interfaceId) { return tavrin::ReadGuid(text, interfaceId, E_INVALIDARG); }
