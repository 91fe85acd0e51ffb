/*
 * Turns text into numbers in two steps. A locale's text is first rewritten in neutral form, with
 * its grouping dropped and its decimal separator made a point. ToNumber then parses the result, so
 * German "1.234,5" is read as "1234.5".
 */
#include "utility/number_parsing.h"

#include <charconv>
#include <cmath>
#include <string>

#include "tavrin/platform/system.h"
#include "tavrin/platform/text.h"

namespace ZIRod500 {
namespace {

struct Separators {
  char16_t decimal;
  std::u16string_view grouping;
};

Separators SeparatorsOf(LCID locale) {
  switch (PRIMARYLANGID(static_cast<LANGID>(locale))) {
    case 0x07:  // German
    case 0x0A:  // Spanish
    case 0x10:  // Italian
    case 0x13:  // Dutch
    case 0x16:  // Portuguese
      return {u',', u"."};
    case 0x0C:  // French
    case 0x15:  // Polish
    case 0x19:  // Russian
    case 0x1D:  // Swedish
      return {u',', u" \u00A0\u202F"};
    default: return {u'.', u","};
  }
}

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

template <class Number>
bool NeutralString::ToNumber(std::u16string_view text, Number& value) {
  text = tavrin::Trim(text);
  // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, rather than being
  // read as -5.
  if (text.starts_with(u'+') && !text.starts_with(u"+-")) text.remove_prefix(1);
  const std::string narrow = tavrin::ToUtf8(text);
  const char* const end = narrow.data() + narrow.size();
  Number number = 0;
  const std::from_chars_result result = std::from_chars(narrow.data(), end, number);
  // The end test refuses trailing text, as in "12a". isfinite refuses "inf" and "nan", which
  // from_chars accepts for a double.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return false;
  value = number;
  return true;
}

template <class Number>
bool SStringConvByLocale::FromString(std::u16string_view text, LCID locale, Number& value) {
  const Separators separators = SeparatorsOf(locale);
  std::u16string neutral;
  bool inFraction = false;
  for (const char16_t c : text) {
    // A separator is dropped only after a digit and before the fraction. Group sizes are not
    // checked, so English "1,2" gives 12.
    const bool mayGroup = !inFraction && !neutral.empty() && IsDigit(neutral.back());
    if (mayGroup && separators.grouping.find(c) != std::u16string_view::npos) continue;
    // Such a point is neither decimal nor grouping here. Copied on, it would let French "1.5" pass
    // as neutral text.
    if (c == u'.' && c != separators.decimal) return false;
    inFraction = inFraction || c == separators.decimal;
    neutral += c == separators.decimal ? u'.' : c;
  }
  return NeutralString::ToNumber(neutral, value);
}

// The templates are defined in this source file, so a further number type needs its own
// instantiation here.
template bool NeutralString::ToNumber(std::u16string_view, LONG&);
template bool NeutralString::ToNumber(std::u16string_view, ULONG&);
template bool NeutralString::ToNumber(std::u16string_view, double&);
template bool SStringConvByLocale::FromString(std::u16string_view, LCID, LONG&);
template bool SStringConvByLocale::FromString(std::u16string_view, LCID, ULONG&);
template bool SStringConvByLocale::FromString(std::u16string_view, LCID, double&);

}  // namespace ZIRod500
