#include "framework/values/variant_text.h"

#include <limits>

#include "framework/values/text_parsers.h"
#include "framework/values/xml_names.h"
#include "platform/described_error.h"
#include "tavrin/platform/text.h"

namespace tavrin {
namespace {

struct NamedType {
  VARTYPE type;
  StaticBSTR name;
};

constexpr NamedType namedTypes[] = {
    {VT_EMPTY, u"Nothing"}, {VT_NULL, u"Null"},       {VT_I4, u"Integer"},  {VT_R8, u"Double"},
    {VT_CY, u"Currency"},   {VT_DATE, u"DateTime"},   {VT_BSTR, u"String"}, {VT_UNKNOWN, u"Object"},
    {VT_BOOL, u"Boolean"},  {VT_DECIMAL, u"Decimal"},
};

// A date is written with this as its "xsi:type", and never under its name above.
constexpr StaticBSTR dateTimeType = u"dateTime";

VARTYPE TypeReadBack(const VARIANT& value) {
  switch (value.vt) {
    case VT_UI4:
      // As an "Integer", a value from 2^31 up would overflow on loading.
      return value.ulVal > ULONG{std::numeric_limits<LONG>::max()} ? VT_R8 : VT_I4;
    case VT_I1:
    case VT_I2:
    case VT_UI1:
    case VT_UI2: return VT_I4;
    case VT_R4: return VT_R8;
    case VT_DISPATCH: return VT_UNKNOWN;
    default: return value.vt;
  }
}

BSTR NameOf(VARTYPE type) {
  for (const NamedType& named : namedTypes) {
    if (named.type == type) return named.name;
  }
  ThrowDescribedError(E_UNEXPECTED, "A VARIANT of type " + std::to_string(type) + " has no XML form.");
}

}  // namespace

CComVariant ConvertForXml(const VARIANT& value, VARTYPE type) {
  CComVariant result;
  const HRESULT hr = VariantChangeTypeEx(&result, &value, xmlLocale, 0, type);
  if (FAILED(hr)) throw ComError(hr);
  return result;
}

VariantText DescribeVariant(const VARIANT& value) {
  if (value.vt == VT_DATE) return {typeAttribute, dateTimeType, CComBSTR(FormatNeutralDate(value.date))};
  const VARTYPE type = TypeReadBack(value);
  VariantText form = {variantTypeAttribute, NameOf(type), nullptr};
  if (type == VT_EMPTY || type == VT_NULL) {
    form.text = u"";
  } else if (type != VT_UNKNOWN) {
    form.text = CComBSTR(BstrView(ConvertForXml(value, VT_BSTR).bstrVal));
  }
  return form;
}

VARTYPE VariantTypeFromAttributes(BSTR variantType, BSTR xsiType) {
  if (!variantType) return EqualsIgnoringCase(BstrView(xsiType), dateTimeType.view()) ? VT_DATE : VT_NULL;
  for (const NamedType& named : namedTypes) {
    if (EqualsIgnoringCase(named.name.view(), BstrView(variantType))) return named.type;
  }
  ThrowDescribedError(E_UNEXPECTED, "The VariantType \"" + ToUtf8(BstrView(variantType)) + "\" is not known.");
}

CComVariant ParseVariantText(VARTYPE type, BSTR text) {
  const std::u16string_view view = BstrView(text);
  if (type != VT_DATE) return ConvertForXml(view.empty() ? CComVariant() : CComVariant(CComBSTR(view)), type);
  CComVariant date;
  if (view.empty()) return date;
  const HRESULT hr = StringToDate(neutralLocale, view, &date.date);
  if (FAILED(hr)) ThrowDescribedError(hr, "The text is no date.");
  date.vt = VT_DATE;
  return date;
}

}  // namespace tavrin
