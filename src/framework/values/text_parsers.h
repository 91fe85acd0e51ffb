// Typed values from text, by the rules of a locale or, with locale 0, by the neutral rules. A null result gives
// E_POINTER, and a failure leaves the result as it was.
#pragma once

#include <string>
#include <string_view>

#include "tavrin/platform/variant.h"

namespace tavrin {

inline constexpr LCID neutralLocale = 0;

// E_FAIL for a text that is no number of the type, and DISP_E_OVERFLOW for a number beyond an integer's range.
HRESULT StringToLong(LCID locale, std::u16string_view text, LONG* result);
HRESULT StringToULong(LCID locale, std::u16string_view text, ULONG* result);
HRESULT StringToDouble(LCID locale, std::u16string_view text, double* result);

HRESULT StringToDecimal(LCID locale, std::u16string_view text, DECIMAL* result);

// The neutral form is "2024-3-5T7:8:9.0". Fields that are missing at its end count as 0; E_FAIL if they make no date.
HRESULT StringToDate(LCID locale, std::u16string_view text, DATE* result);

// Writes that form. Throws ComError (E_INVALIDARG) for a value that is no date.
std::u16string FormatNeutralDate(DATE date);

}  // namespace tavrin
