// How a VARIANT stands in an XML element, on both paths: one attribute for its type, and a text. All throw ComError.
#pragma once

#include "tavrin/platform/variant.h"

namespace tavrin {

struct VariantText {
  BSTR attributeName;  // Both are constants.
  BSTR attributeValue;
  CComBSTR text;  // Null for an object, which the caller saves into the same element.
};

// To or from text, by the locale of saved XML.
CComVariant ConvertForXml(const VARIANT& value, VARTYPE type);

// E_UNEXPECTED for a type that has no XML form.
VariantText DescribeVariant(const VARIANT& value);

// Takes the attributes "VariantType" and "xsi:type", each null when absent. VT_UNKNOWN stands for an object, which the
// caller loads from the same element. E_UNEXPECTED for an unknown name.
VARTYPE VariantTypeFromAttributes(BSTR variantType, BSTR xsiType);

// `text` is null or empty for an element without text.
CComVariant ParseVariantText(VARTYPE type, BSTR text);

}  // namespace tavrin
