#include "framework/values/variant_util.h"

#include <algorithm>
#include <cmath>

#include "framework/nesting_guard.h"
#include "framework/server/module.h"
#include "framework/values/text_parsers.h"
#include "tavrin/framework/object.h"
#include "tavrin/platform/text.h"
#include "tavrin/platform/variant_view.h"
#include "utility/assertions.h"
#include "utility/resources.h"
#include "utility/tracing.h"

namespace tavrin {
namespace {

constexpr DWORD trueWordId = 65536;
constexpr DWORD falseWordId = 4105;

// Currency, dates, flags and the machine-sized and 64-bit integers are not among them.
constexpr bool IsNumberKind(VARTYPE type) {
  return (type >= VT_I2 && type <= VT_R8) || type == VT_DECIMAL || (type >= VT_I1 && type <= VT_UI4);
}

// Reading

// Takes a view by value.
template <class Number>
HRESULT ReadNumber(const VARIANT& value, VARTYPE type, Number& result) {
  VARIANT number = {};
  HRESULT hr = S_OK;
  if (value.vt == VT_BSTR) {
    if (!value.bstrVal) return E_POINTER;
    hr = VariantUtil::StringToFieldValue(type, value.bstrVal, &number, neutralLocale);
    if (FAILED(hr)) return FailAssertion(hr, "false");
  } else if (IsNumberKind(value.vt) || value.vt == VT_INT || value.vt == VT_BOOL) {
    // A 32-bit unsigned value keeps its bits as a long.
    hr = VariantChangeType(&number, &value, 0, type);
  } else if (value.vt != VT_EMPTY && value.vt != VT_NULL) {
    return FailAssertion(DISP_E_TYPEMISMATCH, "false");
  }
  if (SUCCEEDED(hr)) std::memcpy(&result, &number.llVal, sizeof result);
  return hr;
}

// Making from text

std::optional<bool> MatchFlag(std::u16string_view text, std::initializer_list<std::u16string_view> trueWords,
                              std::initializer_list<std::u16string_view> falseWords) {
  const auto matches = [&](std::u16string_view word) { return !word.empty() && EqualsIgnoringCase(text, word); };
  if (std::ranges::any_of(trueWords, matches)) return true;
  if (std::ranges::any_of(falseWords, matches)) return false;
  return std::nullopt;
}

// Has the calling thread look texts up in a locale's language while it lives.
class ResourceLocale {
 public:
  explicit ResourceLocale(LCID locale) { ZIRod500::SResManager::ThreadInitialize(locale, cookie_); }
  ResourceLocale(const ResourceLocale&) = delete;
  ~ResourceLocale() { ZIRod500::SResManager::ThreadUninitialize(cookie_); }

 private:
  ZIRod500::SResManager::Cookie cookie_ = {};
};

std::optional<bool> MatchLocalFlag(LPCOLESTR text, LCID locale) {
  ZIRod500::SWCharString trueWord;
  ZIRod500::SWCharString falseWord;
  if (const ZIRod500::SResCollection* resources = ModuleResources()) {
    const ResourceLocale scope(locale);
    resources->LoadString(trueWordId, trueWord);
    resources->LoadString(falseWordId, falseWord);
  }
  if (const std::optional<bool> flag = MatchFlag(text, {trueWord}, {falseWord})) return flag;
  CComVariant value = text;
  if (FAILED(VariantChangeTypeEx(&value, &value, locale, 0, VT_BOOL))) return std::nullopt;
  return value.boolVal != VARIANT_FALSE;
}

HRESULT ParseFlag(LCID locale, LPCOLESTR text, VARIANT_BOOL& result) {
  std::optional<bool> flag = locale == neutralLocale
                                 ? MatchFlag(text, {u"1", u"-1", u"true", u"yes"}, {u"0", u"false", u"no"})
                                 : MatchLocalFlag(text, locale);
  if (!flag) {
    double number = 0;
    if (const HRESULT hr = StringToDouble(locale, text, &number); FAILED(hr)) return FailAssertion(hr, "false");
    flag = number != 0;
  }
  result = ToVariantBool(*flag);
  return S_OK;
}

HRESULT ParseShortInteger(LCID locale, LPCOLESTR text, VARTYPE type, VARIANT& result, const char* range) {
  CComVariant wide = LONG{0};
  if (const HRESULT hr = StringToLong(locale, text, &wide.lVal); FAILED(hr)) return hr;
  const HRESULT hr = VariantChangeType(&result, &wide, 0, type);
  return FAILED(hr) ? FailAssertion(hr, range) : hr;
}

HRESULT ParseSingle(LCID locale, LPCOLESTR text, VARIANT& result) {
  CComVariant wide = 0.0;
  const HRESULT hr = StringToDouble(locale, text, &wide.dblVal);
  return FAILED(hr) ? hr : VariantChangeType(&result, &wide, 0, VT_R4);
}

// Fills in the value of an empty result. Only a string's text may be null.
HRESULT ParseValue(LCID locale, LPCOLESTR text, VARTYPE type, VARIANT& result) {
  switch (type) {
    case VT_BSTR:
      Trace(
          "TO ENHANCE: VariantUtil::StringToFieldValue - for better performance, we should avoid using this function "
          "if the field value is a VT_BSTR \n");
      result.bstrVal = CComBSTR(text).Detach();
      return S_OK;
    case VT_EMPTY: return S_OK;
    case VT_I1: return ParseShortInteger(locale, text, type, result, "SCHAR_MIN <= lVal && lVal <= SCHAR_MAX");
    case VT_I2: return ParseShortInteger(locale, text, type, result, "SHRT_MIN <= lVal && lVal <= SHRT_MAX");
    case VT_UI1: return ParseShortInteger(locale, text, type, result, "lVal <= UCHAR_MAX");
    case VT_UI2: return ParseShortInteger(locale, text, type, result, "lVal <= USHRT_MAX");
    case VT_I4: return StringToLong(locale, text, &result.lVal);
    case VT_UI4: return StringToULong(locale, text, &result.ulVal);
    case VT_R4: return ParseSingle(locale, text, result);
    case VT_R8: return StringToDouble(locale, text, &result.dblVal);
    case VT_DATE: return StringToDate(locale, text, &result.date);
    case VT_DECIMAL: return StringToDecimal(locale, text, &result.decVal);
    case VT_BOOL: return ParseFlag(locale, text, result.boolVal);
    default: return FailAssertion(DISP_E_TYPEMISMATCH, "false");
  }
}

// Comparing

bool ObjectsEqual(IUnknown* a, IUnknown* b) {
  const CComQIPtr<IKVXObject> left(a);
  const CComQIPtr<IKVXObject> right(b);
  if (!left || !right) return !left && !right && IsSameObject(a, b);
  VARIANT_BOOL equal = VARIANT_FALSE;
  const HRESULT hr = left->Equals(right, &equal);
  if (hr == E_POINTER) return false;  // The classes are unrelated.
  Check(hr);
  return equal != VARIANT_FALSE;
}

bool ArraysEqual(const SAFEARRAY* a, const SAFEARRAY* b) {
  if (!a || !b) return a == b;
  const NestingGuard nesting;
  VARTYPE type = VT_EMPTY;
  VARTYPE otherType = VT_EMPTY;
  Check(SafeArrayGetVartype(a, &type));
  Check(SafeArrayGetVartype(b, &otherType));
  const SAFEARRAYBOUND& bounds = *a->rgsabound;
  if (type != otherType || bounds.lLbound != b->rgsabound->lLbound || bounds.cElements != b->rgsabound->cElements) {
    return false;
  }
  for (std::size_t i = 0; i < bounds.cElements; ++i) {
    if (!VariantValuesEqual(ViewElement(*a, type, i), ViewElement(*b, type, i))) return false;
  }
  return true;
}

bool NumbersEqual(const VARIANT& a, const VARIANT& b) {
  double left = 0;
  double right = 0;
  return SUCCEEDED(VariantToDouble(a, &left)) && SUCCEEDED(VariantToDouble(b, &right)) && left == right;
}

// Takes two views by value, of one type.
bool ValuesOfOneTypeEqual(const VARIANT& a, const VARIANT& b) {
  if (a.vt & VT_ARRAY) return ArraysEqual(a.parray, b.parray);
  switch (a.vt) {
    case VT_EMPTY:
    case VT_NULL: return true;
    case VT_R4: return a.fltVal == b.fltVal;
    case VT_R8:
    case VT_DATE: return a.dblVal == b.dblVal;
    case VT_BSTR: return !a.bstrVal == !b.bstrVal && BstrView(a.bstrVal) == BstrView(b.bstrVal);
    case VT_DECIMAL:
      // 1.0 and 1.00 differ.
      return std::memcmp(&a.decVal, &b.decVal, sizeof(DECIMAL)) == 0;
    default:
      const std::size_t size = ValueSize(a.vt);
      if (size > 0 && size <= sizeof a.llVal) return std::memcmp(&a.llVal, &b.llVal, size) == 0;
      RaiseAssertion("false");
      return false;
  }
}

}  // namespace

VARIANT DereferenceVariant(const VARIANT& value) {
  const std::optional<VARIANT> view = ViewByValue(value);
  if (!view) RaiseAssertion("false");
  return view.value_or(VARIANT{});
}

HRESULT VariantToLong(const VARIANT& value, LONG* result) {
  if (!result) return FailAssertion(E_POINTER, "pVal != NULL");
  VARIANT view = DereferenceVariant(value);
  if (view.vt == VT_R4 || view.vt == VT_R8 || view.vt == VT_DECIMAL) {
    if (const HRESULT hr = VariantChangeType(&view, &view, 0, VT_R8); FAILED(hr)) return hr;
    view.dblVal = std::trunc(view.dblVal);
  }
  return ReadNumber(view, VT_I4, *result);
}

HRESULT VariantToDouble(const VARIANT& value, double* result) {
  if (!result) return FailAssertion(E_POINTER, "pVal != NULL");
  return ReadNumber(DereferenceVariant(value), VT_R8, *result);
}

bool VariantValuesEqual(const VARIANT& a, const VARIANT& b) {
  const VARIANT left = DereferenceVariant(a);
  const VARIANT right = DereferenceVariant(b);
  if (IsObjectType(left.vt) && IsObjectType(right.vt)) return ObjectsEqual(left.punkVal, right.punkVal);
  if (left.vt == right.vt) return ValuesOfOneTypeEqual(left, right);
  return IsNumberKind(left.vt) && IsNumberKind(right.vt) && NumbersEqual(left, right);
}

HRESULT VariantUtil::StringToFieldValue(VARTYPE type, LPCOLESTR text, VARIANT* result, LCID locale) {
  if (!text || !result) RaiseAssertion("valueStr != NULL && pFieldVal != NULL");
  if (!result || (!text && type != VT_BSTR)) return E_POINTER;
  VARIANT value = {};
  const HRESULT hr = Guard([&] { return ParseValue(locale, text, type, value); });
  if (FAILED(hr)) return hr;
  value.vt = type;
  *result = value;
  return S_OK;
}

}  // namespace tavrin
