// A source is read as a text, a double or an exact number, and each of these three converts to every target. The
// functions fill in the value of a result whose type is already set.
#include <bit>
#include <cmath>
#include <limits>

#include "platform/values/date.h"
#include "platform/values/number.h"
#include "platform/values/ownership.h"
#include "tavrin/platform/dispatch.h"
#include "tavrin/platform/text.h"
#include "tavrin/platform/variant_view.h"

namespace tavrin {
namespace {

constexpr int singleDigits = 7;
constexpr int doubleDigits = 15;
// An amount is an integer of ten-thousandths: 1.5 is stored as 15000.
constexpr int currencyDecimals = 4;
constexpr int maxDecimalScale = 28;

constexpr bool IsUnsigned(VARTYPE type) {
  return type == VT_UI1 || type == VT_UI2 || type == VT_UI4 || type == VT_UI8 || type == VT_UINT;
}

// The codes from VT_I1 to VT_UINT follow one another without a gap, while VT_I2 and VT_I4 lie
// outside that run.
constexpr bool IsInteger(VARTYPE type) { return type == VT_I2 || type == VT_I4 || (type >= VT_I1 && type <= VT_UINT); }

// The bits that a value of a type of at most eight bytes has.
constexpr ULONGLONG AllBits(VARTYPE type) { return UINT64_MAX >> (64 - 8 * ValueSize(type)); }

// The narrower members of a VARIANT are the low bits of the widest.
static_assert(std::endian::native == std::endian::little);

// An integer, a flag or a currency amount.
Number ReadFixedPoint(const VARIANT& value) {
  const ULONGLONG all = AllBits(value.vt);
  const ULONGLONG bits = value.ullVal & all;
  // Undoes two's complement at the type's own width. A VT_I2 of -2 has the bits 0xFFFE, above
  // 0x7FFF, so the magnitude is 0xFFFF - 0xFFFE + 1 = 2. A true flag has all 16 bits set and so
  // reads as -1.
  const bool negative = !IsUnsigned(value.vt) && bits > all / 2;
  return {negative ? all - bits + 1 : bits, value.vt == VT_CY ? -currencyDecimals : 0, negative};
}

HRESULT WriteFixedPoint(const Number& number, VARIANT& result) {
  const ULONGLONG all = AllBits(result.vt);
  const ULONGLONG highest = IsUnsigned(result.vt) ? all : all / 2;
  // A signed type reaches one further below zero: for VT_I2 it is 65535 - 32767 = 32768. For an
  // unsigned type the limit is 0, so a negative number passes only if it rounds to zero.
  const ULONGLONG limit = number.negative ? all - highest : highest;
  const std::optional<Magnitude> rounded = RoundMagnitude(number, result.vt == VT_CY ? currencyDecimals : 0, limit);
  if (!rounded) return DISP_E_OVERFLOW;
  // Negating and masking gives two's complement at the type's width, with the unused high bits
  // zero.
  result.ullVal = static_cast<ULONGLONG>(number.negative ? 0 - *rounded : *rounded) & all;
  return S_OK;
}

std::optional<Number> ReadDecimal(const DECIMAL& value) {
  // Refuses a scale above 28 and any sign bit but DECIMAL_NEG. A value of 150 with scale 2 is read
  // as 150 with exponent -2, which is 1.50.
  if (value.scale > maxDecimalScale || (value.sign & ~DECIMAL_NEG)) return std::nullopt;
  return Number{Magnitude{value.Hi32} << 64 | value.Lo64, -value.scale, value.sign == DECIMAL_NEG};
}

// Keeps as many of the number's decimals as fit.
HRESULT WriteDecimal(const Number& number, DECIMAL& result) {
  constexpr Magnitude limit = (Magnitude{1} << 96) - 1;
  // Begins with the decimals the number has, at most 28, and drops one at a time until the digits
  // fit into 96 bits. The number itself is rounded anew each time, so rounding errors do not add
  // up. It overflows only if even the whole part does not fit.
  for (auto scale = static_cast<int>(std::clamp<LONGLONG>(-number.exponent, 0, maxDecimalScale)); scale >= 0; --scale) {
    const std::optional<Magnitude> rounded = RoundMagnitude(number, scale, limit);
    if (!rounded) continue;
    result.scale = static_cast<BYTE>(scale);
    // A negative number that rounds to zero gets no sign.
    result.sign = number.negative && *rounded != 0 ? DECIMAL_NEG : 0;
    result.Hi32 = static_cast<ULONG>(*rounded >> 64);
    result.Lo64 = static_cast<ULONGLONG>(*rounded);
    return S_OK;
  }
  return DISP_E_OVERFLOW;
}

HRESULT WriteFloatingPoint(double value, VARIANT& result) {
  if (result.vt == VT_R4) {
    // Infinity overflows here as well, while a NaN compares false and is passed on as a NaN.
    if (std::abs(value) > std::numeric_limits<float>::max()) return DISP_E_OVERFLOW;
    result.fltVal = static_cast<float>(value);
    return S_OK;
  }
  result.dblVal = value;
  // A date is stored as a double, so dblVal serves both types, but only a date must lie in the
  // range that IsDate accepts.
  return result.vt == VT_DATE && !IsDate(value) ? DISP_E_OVERFLOW : S_OK;
}

HRESULT WriteText(std::string_view ascii, VARIANT& result) {
  result.bstrVal = SysAllocStringLen(nullptr, static_cast<UINT>(ascii.size()));
  if (!result.bstrVal) return E_OUTOFMEMORY;
  // Each byte becomes one character, which is right for ASCII only. The allocation has already set
  // the terminator.
  std::ranges::copy(ascii, result.bstrVal);
  return S_OK;
}

HRESULT WriteFlag(bool value, VARIANT& result) {
  result.boolVal = ToVariantBool(value);
  return S_OK;
}

HRESULT FromNumber(const Number& number, VARIANT& result) {
  switch (result.vt) {
    case VT_BSTR: {
      TextBuffer buffer;
      return WriteText(FormatNumber(number, buffer), result);
    }
    case VT_BOOL: return WriteFlag(number.magnitude != 0, result);
    case VT_DECIMAL: return WriteDecimal(number, result.decVal);
    case VT_R4:
    case VT_R8:
    case VT_DATE: {
      const double value = NumberToDouble(number);
      // Infinity means that the number is beyond the range of a double.
      return std::isinf(value) ? DISP_E_OVERFLOW : WriteFloatingPoint(value, result);
    }
    default: return WriteFixedPoint(number, result);
  }
}

HRESULT FromDouble(double value, int digits, VARIANT& result) {
  // Flags and floating-point targets are served before the test for finite values, so an infinity
  // still becomes true, or stays an infinity in a double.
  if (result.vt == VT_BOOL) return WriteFlag(value != 0, result);
  if (result.vt == VT_R4 || result.vt == VT_R8 || result.vt == VT_DATE) return WriteFloatingPoint(value, result);
  // Not even as a text, which nothing could read back.
  if (!std::isfinite(value)) return DISP_E_OVERFLOW;
  if (result.vt == VT_DECIMAL) return WriteDecimal(DoubleToNumber(value, digits), result.decVal);
  if (result.vt == VT_BSTR) {
    TextBuffer buffer;
    return WriteText(FormatDouble(value, digits, buffer), result);
  }
  const bool currency = result.vt == VT_CY;
  // A currency target counts in ten-thousandths: 1.23456 gives 12345.6 units, rounded to 12346 and
  // written as 1.2346. Of two equally near integers the even one is taken, so 2.5 gives 2 and 3.5
  // gives 4.
  const long double units = std::abs(value) * (currency ? 10000.0L : 1.0L);
  // Checked before the cast to an integer. No target left at this point holds more than 64 bits,
  // and WriteFixedPoint applies the exact limit of the type.
  if (units >= 0x1p64L) return DISP_E_OVERFLOW;
  // The remainder rounds half to even, whatever the rounding mode of the thread.
  const auto rounded = static_cast<Magnitude>(units - std::remainder(units, 1.0L));
  return WriteFixedPoint({rounded, currency ? -currencyDecimals : 0, value < 0}, result);
}

HRESULT FromText(std::u16string_view text, VARIANT& result) {
  if (result.vt == VT_DATE) {
    const std::optional<DATE> date = ParseDate(text);
    return date ? WriteFloatingPoint(*date, result) : DISP_E_TYPEMISMATCH;
  }
  // Any other text is read as a number, so 2 gives true and 0 gives false.
  if (result.vt == VT_BOOL) {
    if (EqualsIgnoringCase(text, u"true")) return WriteFlag(true, result);
    if (EqualsIgnoringCase(text, u"false")) return WriteFlag(false, result);
  }
  const std::optional<Number> number = ParseNumber(text);
  return number ? FromNumber(*number, result) : DISP_E_TYPEMISMATCH;
}

HRESULT FromDate(DATE date, VARIANT& result) {
  // For any target but a text, a date is treated as the plain double it is stored as.
  if (result.vt != VT_BSTR) return FromDouble(date, doubleDigits, result);
  TextBuffer buffer;
  const std::optional<std::string_view> text = FormatDate(date, buffer);
  return text ? WriteText(*text, result) : E_INVALIDARG;
}

HRESULT FromFixedPoint(const VARIANT& source, VARIANT& result) {
  const Number number = ReadFixedPoint(source);
  // These keep their bits and never overflow: a flag as any integer, and an integer as another of its size.
  const bool keepsBits = source.vt == VT_BOOL || (IsInteger(source.vt) && ValueSize(source.vt) == ValueSize(result.vt));
  if (!IsInteger(result.vt) || !keepsBits) return FromNumber(number, result);
  result.ullVal =
      static_cast<ULONGLONG>(number.negative ? 0 - number.magnitude : number.magnitude) & AllBits(result.vt);
  return S_OK;
}

HRESULT FromObject(IUnknown* object, VARIANT& result) {
  if (!IsObjectType(result.vt)) return DISP_E_TYPEMISMATCH;
  // The result was zeroed by the caller, so a null object stays a null pointer of the new type.
  if (!object) return S_OK;
  // A successful query hands its reference to the result, which then owns it.
  return object->QueryInterface(result.vt == VT_UNKNOWN ? IUnknown::iid : IDispatch::iid, &result.byref);
}

// The source is by value, and of another type than the result.
HRESULT Convert(const VARIANT& source, VARIANT& result) {
  const auto isOpaque = [](VARTYPE type) { return type == VT_ERROR || type > VT_TYPEMASK; };
  // VT_NULL has no value to convert. Types above VT_TYPEMASK carry flag bits, such as those of
  // arrays.
  if (source.vt == VT_NULL || isOpaque(source.vt) || isOpaque(result.vt)) return DISP_E_TYPEMISMATCH;
  // These targets hold no value, so any source that got this far is simply dropped. This comes
  // before the object tests, so an object converts to them too.
  if (result.vt == VT_EMPTY || result.vt == VT_NULL) return S_OK;
  if (IsObjectType(source.vt)) return FromObject(source.punkVal, result);
  if (IsObjectType(result.vt)) return DISP_E_TYPEMISMATCH;
  switch (source.vt) {
    // An empty source gives a text of no characters. For the other targets the zeroed result
    // already is the answer: 0 or false.
    case VT_EMPTY: return result.vt == VT_BSTR ? WriteText({}, result) : S_OK;
    case VT_BSTR: return FromText(BstrView(source.bstrVal), result);
    case VT_R4: return FromDouble(source.fltVal, singleDigits, result);
    case VT_R8: return FromDouble(source.dblVal, doubleDigits, result);
    case VT_DATE: return FromDate(source.date, result);
    case VT_DECIMAL: {
      const std::optional<Number> number = ReadDecimal(source.decVal);
      return number ? FromNumber(*number, result) : E_INVALIDARG;
    }
    default: return FromFixedPoint(source, result);
  }
}

}  // namespace
}  // namespace tavrin

using namespace tavrin;

HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, USHORT /*flags*/, VARTYPE type) {
  if (!target || !source) return E_INVALIDARG;
  if (!IsVariantType(source->vt) || !IsVariantType(type)) return DISP_E_BADVARTYPE;
  const std::optional<VARIANT> view = ViewByValue(*source);
  if (!view) return E_INVALIDARG;
  // With the type unchanged nothing is converted, so even types that Convert refuses are copied.
  if (view->vt == type) return CopyInto(*target, *view);
  // The view may have another type than the source, which can refer to a value elsewhere, so its
  // type is checked as well.
  if (!IsVariantType(view->vt)) return DISP_E_BADVARTYPE;
  // The result is built apart and moved only on success, so a failed conversion leaves the target
  // as it was, and the target may be the source itself.
  VARIANT result = {};
  result.vt = type;
  const HRESULT hr = Convert(*view, result);
  return FAILED(hr) ? hr : MoveInto(*target, result);
}

HRESULT VariantChangeTypeEx(VARIANT* target, const VARIANT* source, LCID /*locale*/, USHORT flags, VARTYPE type) {
  return VariantChangeType(target, source, flags, type);
}

HRESULT VarDecFromStr(LPCOLESTR text, LCID /*locale*/, ULONG /*flags*/, DECIMAL* result) {
  if (!result) return E_INVALIDARG;
  const std::optional<Number> number = ParseNumber(TextView(text));
  // Decimals beyond what a DECIMAL holds are rounded away, while a text that is no number gives
  // DISP_E_TYPEMISMATCH.
  return number ? WriteDecimal(*number, *result) : DISP_E_TYPEMISMATCH;
}

HRESULT VarDateFromStr(LPCOLESTR text, LCID /*locale*/, ULONG /*flags*/, DATE* result) {
  if (!result) return E_INVALIDARG;
  const std::optional<DATE> date = ParseDate(TextView(text));
  // The caller's date is written only if the text could be read.
  if (date) *result = *date;
  return date ? S_OK : DISP_E_TYPEMISMATCH;
}

HRESULT VarR8FromDec(const DECIMAL* value, double* result) {
  // A null pointer and an invalid DECIMAL take the same way out, as a missing number.
  const std::optional<Number> number = value ? ReadDecimal(*value) : std::nullopt;
  if (!number || !result) return E_INVALIDARG;
  *result = NumberToDouble(*number);
  return S_OK;
}

HRESULT VarCyFromI2(SHORT value, CY* result) {
  if (!result) return E_INVALIDARG;
  // In ten-thousandths 3 becomes 30000. Every SHORT fits, so this cannot overflow.
  result->int64 = LONGLONG{value} * 10000;
  return S_OK;
}
