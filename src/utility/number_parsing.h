// Numbers from text. Each function gives false, and leaves the value, for a text that is no number of the value's type.
// `Number` is LONG, ULONG or double.
#pragma once

#include <string_view>

#include "tavrin/platform/types.h"

namespace ZIRod500 {

struct NeutralString {
  // Reads a sign and digits, and for a double a point and an exponent, with blanks allowed around them.
  template <class Number>
  static bool ToNumber(std::u16string_view text, Number& value);
};

struct SStringConvByLocale {
  // As above, with the locale's decimal separator and its grouping of digits.
  template <class Number>
  static bool FromString(std::u16string_view text, LCID locale, Number& value);
};

}  // namespace ZIRod500
