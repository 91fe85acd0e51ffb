#include "framework/values/text_parsers.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

#include "framework/values/xml_names.h"
#include "tavrin/platform/text.h"
#include "utility/assertions.h"
#include "utility/number_parsing.h"

namespace tavrin {
namespace {

template <class Number>
bool ReadNumber(LCID locale, std::u16string_view text, Number& value) {
  return locale == neutralLocale ? ZIRod500::NeutralString::ToNumber(text, value)
                                 : ZIRod500::SStringConvByLocale::FromString(text, locale, value);
}

template <class Number>
HRESULT StringToNumber(LCID locale, std::u16string_view text, Number& result) {
  return Guard([&] {
    if (ReadNumber(locale, text, result)) return S_OK;
    using Limits = std::numeric_limits<Number>;
    double wide = 0;
    return ReadNumber(locale, text, wide) && (wide < Limits::lowest() || wide > Limits::max()) ? DISP_E_OVERFLOW
                                                                                               : E_FAIL;
  });
}

// Stops at the first thing that does not belong to the form.
HRESULT ParseNeutralDate(std::string_view text, DATE& result) {
  SYSTEMTIME time = {};
  const std::pair<std::string_view, WORD*> fields[] = {
      {"", &time.wYear},    {"-", &time.wMonth},  {"-", &time.wDay},          {"T", &time.wHour},
      {":", &time.wMinute}, {":", &time.wSecond}, {".", &time.wMilliseconds},
  };
  for (const auto& [separator, field] : fields) {
    if (!text.starts_with(separator)) break;
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n", separator.size()), text.size()));
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *field);
    // A date holds no fraction of a second, so that one may have any number of digits.
    if (error == std::errc::result_out_of_range && field != &time.wMilliseconds) return E_FAIL;
    if (error != std::errc()) break;
    text.remove_prefix(end - text.data());
  }
  return SystemTimeToVariantTime(&time, &result) ? S_OK : E_FAIL;
}

}  // namespace

HRESULT StringToLong(LCID locale, std::u16string_view text, LONG* result) {
  return result ? StringToNumber(locale, text, *result) : FailAssertion(E_POINTER, "plVal != NULL");
}

HRESULT StringToULong(LCID locale, std::u16string_view text, ULONG* result) {
  return result ? StringToNumber(locale, text, *result) : FailAssertion(E_POINTER, "pulVal != NULL");
}

HRESULT StringToDouble(LCID locale, std::u16string_view text, double* result) {
  return result ? StringToNumber(locale, text, *result) : FailAssertion(E_POINTER, "pdbVal != NULL");
}

HRESULT StringToDecimal(LCID locale, std::u16string_view text, DECIMAL* result) {
  if (!result) return E_POINTER;
  return Guard([&] { return VarDecFromStr(CComBSTR(text), locale == neutralLocale ? xmlLocale : locale, 0, result); });
}

HRESULT StringToDate(LCID locale, std::u16string_view text, DATE* result) {
  if (!result) return FailAssertion(E_POINTER, "pdateVal != NULL");
  return Guard([&] {
    return locale == neutralLocale ? ParseNeutralDate(ToUtf8(text), *result)
                                   : VarDateFromStr(CComBSTR(text), locale, 0, result);
  });
}

std::u16string FormatNeutralDate(DATE date) {
  SYSTEMTIME time = {};
  if (!VariantTimeToSystemTime(date, &time)) throw ComError(E_INVALIDARG);
  char text[64];
  std::snprintf(text, sizeof text, "%d-%u-%uT%u:%u:%u.%u", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
                time.wSecond, time.wMilliseconds);
  return ToUtf16(text);
}

}  // namespace tavrin
