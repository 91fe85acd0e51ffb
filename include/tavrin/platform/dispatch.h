// Late binding: calls by name and DISPID, and the enumerator of a collection.
#pragma once

#include "tavrin/platform/unknown.h"

struct ITypeInfo;
struct VARIANT;

inline constexpr WORD DISPATCH_METHOD = 0x1;
inline constexpr WORD DISPATCH_PROPERTYGET = 0x2;
inline constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
inline constexpr WORD DISPATCH_PROPERTYPUTREF = 0x8;

inline constexpr DISPID DISPID_VALUE = 0;  // The default member.
inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr DISPID DISPID_PROPERTYPUT = -3;  // Names the argument that holds a property's new value.
inline constexpr DISPID DISPID_NEWENUM = -4;

struct DISPPARAMS {
  VARIANT* rgvarg;  // The named arguments, then the others from last to first.
  DISPID* rgdispidNamedArgs;
  UINT cArgs;
  UINT cNamedArgs;
};

// What a member failed with, when Invoke gives DISP_E_EXCEPTION. The caller frees the strings.
struct EXCEPINFO {
  WORD wCode;
  WORD wReserved;
  BSTR bstrSource;
  BSTR bstrDescription;
  BSTR bstrHelpFile;
  DWORD dwHelpContext;
  void* pvReserved;
  HRESULT (*pfnDeferredFillIn)(EXCEPINFO* exception);
  SCODE scode;
};

struct IDispatch : IUnknown {
  static constexpr IID iid = "{00020400-0000-0000-C000-000000000046}"_guid;

  virtual HRESULT GetTypeInfoCount(UINT* count) = 0;
  virtual HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) = 0;
  // The first name is a member's; any others are those of its parameters.
  virtual HRESULT GetIDsOfNames(REFIID reserved, const LPCOLESTR* names, UINT count, LCID locale, DISPID* ids) = 0;
  virtual HRESULT Invoke(DISPID member, REFIID reserved, LCID locale, WORD flags, DISPPARAMS* arguments,
                         VARIANT* result, EXCEPINFO* exception, UINT* badArgument) = 0;
};

namespace tavrin {

// A dual interface for an object that is called by slot only.
template <class Interface>
struct WithoutLateBinding : Interface {
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, const LPCOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
};

}  // namespace tavrin

struct IEnumVARIANT : IUnknown {
  static constexpr IID iid = "{00020404-0000-0000-C000-000000000046}"_guid;

  // Next and Skip give S_FALSE when fewer items are left than asked for. `fetched` may be null for a count of 1.
  virtual HRESULT Next(ULONG count, VARIANT* items, ULONG* fetched) = 0;
  virtual HRESULT Skip(ULONG count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumVARIANT** clone) = 0;
};

// An enumerator over its own copy of the items, which its clones share.
TAVRIN_API HRESULT CreateEnumVariant(const VARIANT* items, ULONG count, IEnumVARIANT** out);
