// Views: VARIANTs that share a string, an object or an array with its owner, and so must not be cleared.
#pragma once

#include <algorithm>
#include <cstring>
#include <optional>

#include "tavrin/platform/variant.h"

namespace tavrin {

// The bytes of a value that is stored outside a VARIANT: behind a reference or in an array. 0 for a type without one.
constexpr std::size_t ValueSize(VARTYPE type) {
  switch (type) {
    case VT_I1:
    case VT_UI1: return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL: return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR: return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY:
    case VT_DATE: return 8;
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_UNKNOWN: return sizeof(void*);
    case VT_DECIMAL: return sizeof(DECIMAL);
    case VT_VARIANT: return sizeof(VARIANT);
    default: return (type & ~VT_TYPEMASK) == VT_ARRAY && ValueSize(type & VT_TYPEMASK) ? sizeof(void*) : 0;
  }
}

// The value of that type which is stored at an address.
inline VARIANT ViewStoredValue(VARTYPE type, const void* address) {
  if (type == VT_VARIANT) return *static_cast<const VARIANT*>(address);
  VARIANT view = {};
  if (type == VT_DECIMAL) {
    std::memcpy(&view.decVal, address, sizeof view.decVal);
  } else {
    std::memcpy(&view.llVal, address, std::min(ValueSize(type), sizeof view.llVal));
  }
  view.vt = type;
  return view;
}

// A string for an in-parameter, which stays the caller's.
inline VARIANT BorrowedVariant(BSTR text) {
  VARIANT value{};
  value.vt = VT_BSTR;
  value.bstrVal = text;
  return value;
}

// The element at a position counted from 0, in an array of that type.
inline VARIANT ViewElement(const SAFEARRAY& array, VARTYPE type, std::size_t position) {
  return ViewStoredValue(type, static_cast<const BYTE*>(array.pvData) + position * array.cbElements);
}

// What a by-reference value refers to, through one VARIANT at most; any other value as it is. Nothing for a null
// reference and for one to a type without a value.
inline std::optional<VARIANT> ViewByValue(const VARIANT& value) {
  constexpr VARTYPE variantReference = VT_BYREF | VT_VARIANT;
  const VARIANT* inner = value.vt == variantReference ? value.pvarVal : &value;
  if (!inner || inner->vt == variantReference) return std::nullopt;
  if (!(inner->vt & VT_BYREF)) return *inner;
  const auto type = static_cast<VARTYPE>(inner->vt & ~VT_BYREF);
  if (!inner->byref || !ValueSize(type)) return std::nullopt;
  return ViewStoredValue(type, inner->byref);
}

}  // namespace tavrin
