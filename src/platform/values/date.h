// Dates as British English text.
#pragma once

#include <optional>

#include "platform/values/scanner.h"

namespace tavrin {

// Whether the value falls within the years 100 to 9999.
constexpr bool IsDate(double value) { return value > -657435 && value < 2958466; }

// Reads a date, a time or both: "5/3/2024", "5 March 2024 7:08 pm", "2024-03-05 19:08:09".
std::optional<DATE> ParseDate(std::u16string_view text);

// Writes "05/03/2024 07:08:09", without the date on day 0 and without the time at any other midnight. Nothing for what
// is no date.
std::optional<std::string_view> FormatDate(DATE date, TextBuffer& buffer);

}  // namespace tavrin
