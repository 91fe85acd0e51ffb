// Decimal numbers, through which integers, currency, decimals and texts convert without loss.
#pragma once

#include <optional>

#include "platform/values/scanner.h"

namespace tavrin {

__extension__ using Magnitude = unsigned __int128;

// The magnitude times ten to the power of the exponent. The magnitude has at most 38 digits.
struct Number {
  Magnitude magnitude = 0;
  LONGLONG exponent = 0;
  bool negative = false;

  static constexpr Number Of(LONGLONG value, int exponent = 0) {
    const auto bits = static_cast<ULONGLONG>(value);
    return {value < 0 ? 0 - bits : bits, exponent, value < 0};
  }
};

// Reads "-1,234.5e-6", with blanks allowed around it. Nothing for any other text.
std::optional<Number> ParseNumber(std::u16string_view text);

// The magnitude in units of the last of so many decimals, rounded half to even. Nothing when it passes the limit.
std::optional<Magnitude> RoundMagnitude(const Number& number, int decimals, Magnitude limit);

// The nearest double, which is infinite for a number that is too large.
double NumberToDouble(const Number& number);

// A finite value, rounded to so many significant digits.
Number DoubleToNumber(double value, int digits);

// Plain digits without trailing zeros after the point. The exponent must lie between -28 and 0.
std::string_view FormatNumber(const Number& number, TextBuffer& buffer);

// A finite value with so many significant digits at most; very small and very large ones as "1.5E+20".
std::string_view FormatDouble(double value, int digits, TextBuffer& buffer);

}  // namespace tavrin
