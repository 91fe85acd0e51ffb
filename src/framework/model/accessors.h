// The bodies of property gets and puts. A null out-pointer gives E_POINTER, and a put that fails keeps the old value.
#pragma once

#include <concepts>
#include <type_traits>

#include "framework/errors.h"
#include "framework/model/raw_flag.h"
#include "tavrin/platform/variant.h"

namespace tavrin {

template <class Value>
requires std::is_scalar_v<Value> || std::same_as<Value, CY> HRESULT Get(Value member, Value* out) {
  if (!out) return E_POINTER;
  *out = member;
  return S_OK;
}

template <class Value>
requires std::is_scalar_v<Value> || std::same_as<Value, CY> HRESULT Put(Value& member, Value value) {
  member = value;
  return S_OK;
}

inline HRESULT BoolToVariantBool(bool flag, VARIANT_BOOL* out) { return Get(ToVariantBool(flag), out); }

template <std::same_as<bool> Flag>
HRESULT Get(Flag member, VARIANT_BOOL* out) {
  return BoolToVariantBool(member, out);
}
inline HRESULT Put(bool& member, VARIANT_BOOL value) { return Put(member, value != VARIANT_FALSE); }

inline HRESULT Get(const RawFlag& member, VARIANT_BOOL* out) { return Get(member.value, out); }
inline HRESULT Put(RawFlag& member, VARIANT_BOOL value) { return Put(member.value, value); }

// Hands out the whole text: null for null, empty for empty.
inline HRESULT Get(const CComBSTR& member, BSTR* out) { return member.CopyTo(out); }
// Hands out an empty text as null.
HRESULT CopyBSTROut(const CComBSTR& member, BSTR* out);
// Keeps the text up to its first null character.
HRESULT Put(CComBSTR& member, LPCOLESTR value);

// Clears `out` first, so it must be initialised.
inline HRESULT Get(const CComVariant& member, VARIANT* out) { return out ? VariantCopy(out, &member) : E_POINTER; }
// Keeps what a by-reference value refers to.
inline HRESULT Put(CComVariant& member, const VARIANT& value) { return VariantCopyInd(&member, &value); }

// A child that its holder never creates.
template <class Interface>
HRESULT Get(const CComPtr<Interface>& member, Interface** out) {
  return member.CopyTo(out);
}

// Holds the object itself, not a copy.
template <class Interface>
HRESULT Put(CComPtr<Interface>& member, Interface* value) {
  member = value;
  return S_OK;
}

// As Get, but a failure also sets error information.
template <class Member, class Value>
HRESULT GetReporting(const Member& member, Value* out, SourceLocation where = SourceLocation::Current()) {
  const HRESULT hr = Get(member, out);
  return FAILED(hr) ? ReportFailure(hr, where) : hr;
}

struct LazyChild {
  // A null out-pointer is refused before the child is created, not after.
  bool pointerFirst = false;
  // Where given, a failed creation sets error information with this name.
  LPCOLESTR failureName = nullptr;
};

HRESULT CreateChild(REFCLSID classId, REFIID interfaceId, void** member, LPCOLESTR failureName, SourceLocation where);

// A child that is created, through activation, when a get finds none.
template <class Interface>
HRESULT GetOrCreate(CComPtr<Interface>& member, REFCLSID classId, Interface** out, LazyChild rules = {},
                    SourceLocation where = SourceLocation::Current()) {
  if (!member && (out || !rules.pointerFirst)) {
    if (out) *out = nullptr;
    const HRESULT hr = CreateChild(classId, Interface::iid, member.OutVoid(), rules.failureName, where);
    if (FAILED(hr)) return hr;
  }
  return member.CopyTo(out);
}

}  // namespace tavrin
