/*
 * Holds decimal numbers as a 128-bit magnitude, a power of ten and a sign, and turns them into and
 * out of text and double. ParseNumber fills that form digit by digit, and RoundMagnitude scales it
 * to a fixed number of decimals. Doubles mostly cross by way of text: DoubleToNumber parses what
 * FormatDouble writes, and MagnitudeToDouble lets from_chars read the digits when no shortcut
 * fits.
 */
#include "platform/values/number.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tavrin {
namespace {

constexpr int maxDigits = 38;

constexpr auto powersOfTen = [] {
  std::array<Magnitude, maxDigits + 1> powers = {1};
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

void AppendDigit(Number& number, unsigned digit) {
  // Below 10^37, one more digit still leaves at most 38.
  if (number.magnitude < powersOfTen[maxDigits - 1]) {
    number.magnitude = number.magnitude * 10 + digit;
    return;
  }
  // All that rounding needs of the digits that no longer fit is whether one of them is not zero.
  ++number.exponent;
  // A dropped tail thus turns a final 50 into 51, which no longer looks like a tie.
  if (digit != 0) number.magnitude |= 1;
}

bool TakeMinus(Scanner& scanner) { return !scanner.Take(u'+') && scanner.Take(u'-'); }

unsigned TakeLastDigit(Magnitude& magnitude) {
  // Dividing 128 bits is many times slower, and rarely needed.
  const Magnitude rest = magnitude <= UINT64_MAX ? static_cast<ULONGLONG>(magnitude) / 10 : magnitude / 10;
  const auto digit = static_cast<unsigned>(magnitude - rest * 10);
  magnitude = rest;
  return digit;
}

double MagnitudeToDouble(const Number& number) {
  constexpr int exactDigits = 15;
  constexpr int exactPowers = 22;
  // Up to 15 digits fit the 53 bits of a double, and 10^22 is the highest power of ten it holds
  // exactly: 1234.5 is 12345 / 10.
  if (number.magnitude < powersOfTen[exactDigits] && std::abs(number.exponent) <= exactPowers) {
    // Both operands are exact, so the one operation rounds correctly.
    const auto value = static_cast<double>(static_cast<LONGLONG>(number.magnitude));
    if (number.exponent == 0) return value;
    const auto power = static_cast<double>(powersOfTen[std::abs(number.exponent)]);
    return number.exponent < 0 ? value / power : value * power;
  }
  // The largest doubles round up beyond the range when they are written with 15 digits; they must still read back.
  if (number.magnitude == 179769313486232 && number.exponent == 294) return std::numeric_limits<double>::max();

  TextBuffer digits;
  TextBuffer text;
  // FormatNumber fills its buffer from the back, so the digits move to the front of another one,
  // where the exponent can follow.
  char* end = std::ranges::copy(FormatNumber({number.magnitude}, digits), text.data()).out;
  *end++ = 'e';
  end = std::to_chars(end, text.data() + text.size(), number.exponent).ptr;
  double value = number.exponent > 0 ? std::numeric_limits<double>::infinity() : 0;  // Stays when out of range.
  std::from_chars(text.data(), end, value);
  return value;
}

}  // namespace

std::optional<Number> ParseNumber(std::u16string_view text) {
  Scanner scanner(text);
  Number number;
  scanner.SkipBlanks();
  number.negative = TakeMinus(scanner);
  bool hasDigits = scanner.AtDigit();
  while (scanner.AtDigit()) {
    AppendDigit(number, scanner.TakeDigit());
    // A comma may follow any digit before the point; the grouping is not checked.
    scanner.Take(u',');
  }
  if (scanner.Take(u'.')) {
    hasDigits = hasDigits || scanner.AtDigit();
    // 1.25 becomes 125 with exponent -2. For a digit that no longer fits, AppendDigit raises the
    // exponent again, and the two steps cancel out.
    for (; scanner.AtDigit(); --number.exponent) AppendDigit(number, scanner.TakeDigit());
  }
  if (scanner.Take(u'e') || scanner.Take(u'E')) {
    // 64 bits wide, because an int times the unsigned number would not go negative.
    const LONGLONG sign = TakeMinus(scanner) ? -1 : 1;
    if (!scanner.AtDigit()) return std::nullopt;
    number.exponent += sign * scanner.TakeNumber();
  }
  scanner.SkipBlanks();
  return hasDigits && scanner.AtEnd() ? std::optional(number) : std::nullopt;
}

std::optional<Magnitude> RoundMagnitude(const Number& number, int decimals, Magnitude limit) {
  const LONGLONG shift = number.exponent + decimals;
  Magnitude result = number.magnitude;
  // Zero is settled first, as a large shift would otherwise refuse it. Below -38 the value is less
  // than a tenth of a unit, and the table has no such power.
  if (result == 0 || shift < -maxDigits) return 0;
  if (shift > 0) {
    if (shift > maxDigits || __builtin_mul_overflow(result, powersOfTen[shift], &result)) return std::nullopt;
  } else if (shift < 0) {
    const Magnitude unit = powersOfTen[-shift];
    const Magnitude rest = result % unit;
    result /= unit;
    // 2.345 to two decimals has unit 10 and rest 5, a tie, so the even 234 stays; 2.355 goes from
    // 235 to 236.
    if (rest > unit / 2 || (rest == unit / 2 && result % 2 == 1)) ++result;
  }
  return result <= limit ? std::optional(result) : std::nullopt;
}

double NumberToDouble(const Number& number) {
  const double value = MagnitudeToDouble(number);
  return number.negative ? -value : value;
}

Number DoubleToNumber(double value, int digits) {
  TextBuffer buffer;
  // Going by text gives the short decimal: with 15 digits, 0.1 becomes 1 with exponent -1, not the
  // long expansion of its binary fraction.
  const std::string_view text = FormatDouble(value, digits, buffer);
  std::array<OLECHAR, sizeof buffer> wide;
  std::ranges::copy(text, wide.begin());
  return ParseNumber({wide.data(), text.size()}).value_or(Number());
}

std::string_view FormatNumber(const Number& number, TextBuffer& buffer) {
  char* const end = buffer.data() + buffer.size();
  char* first = end;
  Magnitude rest = number.magnitude;
  // Works from the last digit forward: 1250 with exponent -2 drops the 0, then writes 5, the
  // point, 2 and 1, giving "12.5". The view therefore starts inside the buffer, not at its front.
  for (LONGLONG place = number.exponent; place < 0; ++place) {
    const unsigned digit = TakeLastDigit(rest);
    if (digit != 0 || first != end) *--first = static_cast<char>('0' + digit);
  }
  if (first != end) *--first = '.';
  do {
    *--first = static_cast<char>('0' + TakeLastDigit(rest));
  } while (rest != 0);
  if (number.negative && number.magnitude != 0) *--first = '-';
  return {first, end};
}

std::string_view FormatDouble(double value, int digits, TextBuffer& buffer) {
  // Most doubles in a report are small whole numbers. This also drops the sign of a negative zero.
  if (std::abs(value) < 1e7 && value == static_cast<LONG>(value)) {
    return FormatNumber(Number::Of(static_cast<LONG>(value)), buffer);
  }
  char* const first = buffer.data();
  char* const end = std::to_chars(first, first + buffer.size(), value, std::chars_format::general, digits).ptr;
  std::replace(first, end, 'e', 'E');
  return {first, end};
}

}  // namespace tavrin
