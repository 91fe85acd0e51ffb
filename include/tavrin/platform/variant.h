// The self-describing value, its arrays and dates, the conversions between its types, and its owner.
#pragma once

#include <string_view>
#include <utility>

#include "tavrin/platform/bstr.h"
#include "tavrin/platform/error_info.h"

struct IDispatch;

enum VARENUM : VARTYPE {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R4 = 4,
  VT_R8 = 5,
  VT_CY = 6,
  VT_DATE = 7,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_ERROR = 10,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_UNKNOWN = 13,
  VT_DECIMAL = 14,
  VT_I1 = 16,
  VT_UI1 = 17,
  VT_UI2 = 18,
  VT_UI4 = 19,
  VT_I8 = 20,
  VT_UI8 = 21,
  VT_INT = 22,
  VT_UINT = 23,
  // These occur in type information only.
  VT_VOID = 24,
  VT_HRESULT = 25,
  VT_PTR = 26,
  VT_USERDEFINED = 29,

  VT_TYPEMASK = 0x0FFF,
  VT_ARRAY = 0x2000,
  VT_BYREF = 0x4000,
};

namespace tavrin {

constexpr bool IsObjectType(VARTYPE type) { return type == VT_UNKNOWN || type == VT_DISPATCH; }

}  // namespace tavrin

// A 96-bit magnitude divided by ten to the power of `scale`, which is at most 28.
struct DECIMAL {
  USHORT wReserved;  // Overlays the type of a VARIANT.
  BYTE scale;
  BYTE sign;
  ULONG Hi32;
  ULONGLONG Lo64;
};
inline constexpr BYTE DECIMAL_NEG = 0x80;

struct SAFEARRAYBOUND {
  ULONG cElements;
  LONG lLbound;
};

inline constexpr USHORT FADF_HAVEVARTYPE = 0x80;
inline constexpr USHORT FADF_BSTR = 0x100;
inline constexpr USHORT FADF_UNKNOWN = 0x200;
inline constexpr USHORT FADF_DISPATCH = 0x400;
inline constexpr USHORT FADF_VARIANT = 0x800;

struct SAFEARRAY {
  USHORT cDims;
  USHORT fFeatures;
  ULONG cbElements;
  ULONG cLocks;
  void* pvData;
  SAFEARRAYBOUND rgsabound[1];
};

struct VARIANT {
  __extension__ union {
    struct {
      VARTYPE vt;
      WORD wReserved1;
      WORD wReserved2;
      WORD wReserved3;
      union {
        LONGLONG llVal;
        LONG lVal;
        BYTE bVal;
        SHORT iVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        CY cyVal;
        DATE date;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        CHAR cVal;
        USHORT uiVal;
        ULONG ulVal;
        ULONGLONG ullVal;
        INT intVal;
        UINT uintVal;
        void* byref;
        BYTE* pbVal;
        SHORT* piVal;
        LONG* plVal;
        float* pfltVal;
        double* pdblVal;
        VARIANT_BOOL* pboolVal;
        CY* pcyVal;
        DATE* pdate;
        BSTR* pbstrVal;
        IUnknown** ppunkVal;
        IDispatch** ppdispVal;
        SAFEARRAY** pparray;
        VARIANT* pvarVal;
        DECIMAL* pdecVal;
      };
      void* pRecInfo;  // Records are not supported; this keeps the size.
    };
    DECIMAL decVal;
  };
};
using VARIANTARG = VARIANT;
static_assert(sizeof(VARIANT) == 24);

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;  // Sunday is 0.
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};

TAVRIN_API void VariantInit(VARIANT* value);
TAVRIN_API HRESULT VariantClear(VARIANT* value);
// The copying and converting functions clear the target's old value, and leave it as it was when they fail. The source
// may be the target.
TAVRIN_API HRESULT VariantCopy(VARIANT* target, const VARIANT* source);
// Copies what a by-reference source refers to.
TAVRIN_API HRESULT VariantCopyInd(VARIANT* target, const VARIANT* source);

// Numbers and dates are read and written in British English (locale 0x0809), whichever locale is named, and no flag
// has an effect. A number is rounded half to even; one that does not fit gives DISP_E_OVERFLOW. An object converts only
// to an object.
TAVRIN_API HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, USHORT flags, VARTYPE type);
TAVRIN_API HRESULT VariantChangeTypeEx(VARIANT* target, const VARIANT* source, LCID locale, USHORT flags, VARTYPE type);
TAVRIN_API HRESULT VarDecFromStr(LPCOLESTR text, LCID locale, ULONG flags, DECIMAL* result);
TAVRIN_API HRESULT VarDateFromStr(LPCOLESTR text, LCID locale, ULONG flags, DATE* result);
TAVRIN_API HRESULT VarR8FromDec(const DECIMAL* value, double* result);
TAVRIN_API HRESULT VarCyFromI2(SHORT value, CY* result);

// A DATE counts days from 30 December 1899, within the years 100 to 9999. Both work in whole seconds, and give FALSE
// for what is no date.
TAVRIN_API INT SystemTimeToVariantTime(const SYSTEMTIME* time, DATE* date);
TAVRIN_API INT VariantTimeToSystemTime(DATE date, SYSTEMTIME* time);

// Arrays have one dimension, numbered 1. They start out zeroed and own their elements; a get or a put copies one.
TAVRIN_API SAFEARRAY* SafeArrayCreate(VARTYPE type, UINT dimensions, const SAFEARRAYBOUND* bounds);
TAVRIN_API SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count);
TAVRIN_API HRESULT SafeArrayDestroy(SAFEARRAY* array);
TAVRIN_API HRESULT SafeArrayCopy(const SAFEARRAY* array, SAFEARRAY** copy);
TAVRIN_API UINT SafeArrayGetDim(const SAFEARRAY* array);
TAVRIN_API HRESULT SafeArrayGetVartype(const SAFEARRAY* array, VARTYPE* type);
TAVRIN_API HRESULT SafeArrayGetLBound(const SAFEARRAY* array, UINT dimension, LONG* bound);
TAVRIN_API HRESULT SafeArrayGetUBound(const SAFEARRAY* array, UINT dimension, LONG* bound);
TAVRIN_API HRESULT SafeArrayGetElement(const SAFEARRAY* array, const LONG* index, void* element);
// A string or an interface pointer is passed as itself, any other element by its address.
TAVRIN_API HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* index, const void* element);
// An array cannot be destroyed between these two.
TAVRIN_API HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
TAVRIN_API HRESULT SafeArrayUnaccessData(SAFEARRAY* array);

// Owns a VARIANT. Whatever copies throws (std::bad_alloc or ComError) when it cannot, and leaves the old value.
class CComVariant : public VARIANT {
 public:
  constexpr CComVariant() : VARIANT{} {}
  CComVariant(LONG value) : CComVariant(VT_I4, Typed{}) { lVal = value; }
  CComVariant(SHORT value) : CComVariant(VT_I2, Typed{}) { iVal = value; }
  CComVariant(double value) : CComVariant(VT_R8, Typed{}) { dblVal = value; }
  CComVariant(CY value) : CComVariant(VT_CY, Typed{}) { cyVal = value; }
  // A template, so that no stray pointer becomes a flag.
  template <std::same_as<bool> Bool>
  CComVariant(Bool value) : CComVariant(VT_BOOL, Typed{}) {
    boolVal = tavrin::ToVariantBool(value);
  }
  CComVariant(LPCOLESTR text) : CComVariant(CComBSTR(text)) {}
  CComVariant(CComBSTR text) : CComVariant(VT_BSTR, Typed{}) { bstrVal = text.Detach(); }
  CComVariant(IUnknown* object) : CComVariant(VT_UNKNOWN, Typed{}) { punkVal = CComPtr<IUnknown>(object).Detach(); }
  CComVariant(IDispatch* object) : CComVariant(reinterpret_cast<IUnknown*>(object)) { vt = VT_DISPATCH; }
  CComVariant(const VARIANT& other) : VARIANT{} {
    const HRESULT hr = VariantCopy(this, &other);
    if (hr == E_OUTOFMEMORY) throw std::bad_alloc();
    if (FAILED(hr)) throw tavrin::ComError(hr);
  }
  CComVariant(const CComVariant& other) : CComVariant(static_cast<const VARIANT&>(other)) {}
  CComVariant(CComVariant&& other) noexcept : VARIANT(other.Detach()) {}
  ~CComVariant() {
    if (vt >= VT_BSTR) VariantClear(this);
  }

  CComVariant& operator=(CComVariant other) noexcept {
    std::swap<VARIANT>(*this, other);
    return *this;
  }

  // Clears the value and gives the address for an out-parameter to fill.
  VARIANT* Out() {
    *this = CComVariant();
    return this;
  }

  [[nodiscard]] VARIANT Detach() { return std::exchange<VARIANT>(*this, VARIANT{}); }

  // Hands out a copy, or VT_EMPTY with a failure. What `out` held is not looked at.
  HRESULT CopyTo(VARIANT* out) const {
    if (!out) return E_POINTER;
    *out = VARIANT{};
    return VariantCopy(out, this);
  }

 private:
  struct Typed {};
  CComVariant(VARTYPE type, Typed) : VARIANT{} { vt = type; }
};
