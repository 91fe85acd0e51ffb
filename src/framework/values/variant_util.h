// Field values: VARIANTs made from text, read as numbers, and compared.
#pragma once

#include "tavrin/platform/variant.h"

namespace tavrin {

// A view by value, which shares its string, object or array with the original and must not be cleared. VT_EMPTY for a
// reference that leads to no value.
VARIANT DereferenceVariant(const VARIANT& value);

// Both read a number, a flag or a neutral text; VT_EMPTY and VT_NULL give 0, and a long drops the fraction. They fail
// with E_POINTER (a null string too), DISP_E_TYPEMISMATCH, DISP_E_OVERFLOW or E_FAIL (a text that is no number).
HRESULT VariantToLong(const VARIANT& value, LONG* result);
HRESULT VariantToDouble(const VARIANT& value, double* result);

// Numbers compare across their types, objects by their Equals or else by identity, arrays by type, bounds and elements.
// A null string differs from an empty one. Throws ComError when an Equals fails, other than for an unrelated class.
bool VariantValuesEqual(const VARIANT& a, const VARIANT& b);

struct VariantUtil {
  // Makes a value of the given type. What `result` held is not freed. Locale 0 stands for the neutral rules.
  static HRESULT StringToFieldValue(VARTYPE type, LPCOLESTR text, VARIANT* result, LCID locale);
};

}  // namespace tavrin
