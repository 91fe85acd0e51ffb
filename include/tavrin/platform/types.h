// The scalar types, GUIDs and result codes of the component runtime, with its 64-bit sizes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Marks a function that a shared object exports under its plain C name.
#define TAVRIN_API extern "C" __attribute__((visibility("default")))

using BYTE = std::uint8_t;
using CHAR = char;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using WORD = std::uint16_t;
using INT = std::int32_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using DWORD = std::uint32_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using BOOL = std::int32_t;
using HRESULT = std::int32_t;
using SCODE = std::int32_t;
using LCID = std::uint32_t;
using LANGID = std::uint16_t;
using DISPID = std::int32_t;
using VARTYPE = std::uint16_t;
using VARIANT_BOOL = std::int16_t;
using OLE_COLOR = std::uint32_t;
using DATE = double;
using OLECHAR = char16_t;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using BSTR = OLECHAR*;  // Preceded by its length in bytes, as 32 bits.
using HMODULE = void*;

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;
// All 16 bits are set, so a bitwise not turns it into VARIANT_FALSE and back. A C++ true stored as
// it is would be 1, which does not compare equal to this; ToVariantBool converts.
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;

// A fixed-point number, scaled by 10000.
struct CY {
  // The amount times 10000: 1.5 is held as 15000.
  LONGLONG int64;

  friend constexpr bool operator==(CY, CY) = default;
};
using CURRENCY = CY;

struct GUID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];

  friend constexpr bool operator==(const GUID& a, const GUID& b) {
    // The cast reads the eight bytes of Data4 as one integer, which also works in a constant
    // expression.
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
           __builtin_bit_cast(std::uint64_t, a.Data4) == __builtin_bit_cast(std::uint64_t, b.Data4);
  }
};
using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

inline constexpr GUID GUID_NULL = {};
inline constexpr IID IID_NULL = {};

namespace tavrin {

// Reads the registry form, "{00020400-0000-0000-C000-000000000046}". False for any other text.
template <class Char>
constexpr bool ParseGuid(std::basic_string_view<Char> text, GUID& guid) {
  // Each # stands for one hexadecimal digit, 32 in all; every other character must match exactly.
  constexpr std::string_view form = "{########-####-####-####-############}";
  // Checked first, so that text[i] stays within the text below and nothing may follow the closing
  // brace.
  if (text.size() != form.size()) return false;
  // The first 16 digits gather in halves[0] for Data1 to Data3, the last 16 in halves[1] for
  // Data4. The caller's guid is written only after the whole text has passed, so a failure leaves
  // it unchanged.
  std::uint64_t halves[2] = {};
  for (std::size_t i = 0, digits = 0; i < form.size(); ++i) {
    const auto c = static_cast<char32_t>(text[i]);
    // Setting this bit maps A-F onto a-f. Digits are tested on c itself, because the bit would
    // also turn the control character 0x10 into '0'.
    const char32_t lower = c | 0x20U;
    if (form[i] != '#') {
      if (c != static_cast<char32_t>(form[i])) return false;
    } else if ((c >= U'0' && c <= U'9') || (lower >= U'a' && lower <= U'f')) {
      // Counts digits only, not braces or dashes, so digits 0 to 15 go to the first half and 16 to
      // 31 to the second.
      std::uint64_t& half = halves[digits++ / 16];
      // Moves the earlier digits up by one place: "C0" gives 12, then 12 * 16 + 0 = 192.
      half = half << 4U | (c <= U'9' ? c - U'0' : lower - U'a' + 10);
    } else {
      return false;
    }
  }
  // The casts drop the higher bits. For "{00020400-0000-0000-C000-000000000046}" halves[0] is
  // 0x0002040000000000, which makes Data1 0x00020400.
  guid.Data1 = static_cast<std::uint32_t>(halves[0] >> 32U);
  guid.Data2 = static_cast<std::uint16_t>(halves[0] >> 16U);
  guid.Data3 = static_cast<std::uint16_t>(halves[0]);
  // Takes the highest byte first, so Data4 keeps the order of the text on any byte order:
  // 0xC000000000000046 gives 0xC0 first and 0x46 last.
  for (unsigned i = 0; i < 8; ++i) guid.Data4[i] = static_cast<std::uint8_t>(halves[1] >> (56 - 8 * i));
  return true;
}

struct GuidHash {
  // Equal GUIDs have equal Data1, as a hash needs. Those that share only Data1 collide, and
  // operator== tells them apart.
  std::size_t operator()(REFGUID guid) const noexcept { return guid.Data1; }
};

// Not constexpr: a constant expression that reaches it does not compile, and the diagnostic shows the reason.
void CompileTimeError(const char* reason);

constexpr VARIANT_BOOL ToVariantBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

}  // namespace tavrin

// Evaluated during compilation only, so a malformed literal stops the build.
consteval GUID operator""_guid(const char* text, std::size_t size) {
  GUID guid = {};
  if (!tavrin::ParseGuid(std::string_view(text, size), guid)) tavrin::CompileTimeError("not a GUID");
  return guid;
}

// The sign bit alone decides, so S_FALSE counts as success; telling it from S_OK takes a direct
// comparison.
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// Failure codes exceed the largest positive HRESULT, so the cast wraps them to negative values:
// 0x80004001 becomes -2147467263.
consteval HRESULT operator""_hr(unsigned long long code) { return static_cast<HRESULT>(code); }

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = 0x80004001_hr;
inline constexpr HRESULT E_NOINTERFACE = 0x80004002_hr;
inline constexpr HRESULT E_POINTER = 0x80004003_hr;
inline constexpr HRESULT E_FAIL = 0x80004005_hr;
inline constexpr HRESULT E_UNEXPECTED = 0x8000FFFF_hr;
inline constexpr HRESULT DISP_E_UNKNOWNINTERFACE = 0x80020001_hr;
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = 0x80020003_hr;
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = 0x80020004_hr;
inline constexpr HRESULT DISP_E_TYPEMISMATCH = 0x80020005_hr;
inline constexpr HRESULT DISP_E_UNKNOWNNAME = 0x80020006_hr;
inline constexpr HRESULT DISP_E_NONAMEDARGS = 0x80020007_hr;
inline constexpr HRESULT DISP_E_BADVARTYPE = 0x80020008_hr;
inline constexpr HRESULT DISP_E_EXCEPTION = 0x80020009_hr;
inline constexpr HRESULT DISP_E_OVERFLOW = 0x8002000A_hr;
inline constexpr HRESULT DISP_E_BADINDEX = 0x8002000B_hr;
inline constexpr HRESULT DISP_E_ARRAYISLOCKED = 0x8002000D_hr;
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = 0x8002000E_hr;
inline constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = 0x8002000F_hr;
inline constexpr HRESULT TYPE_E_REGISTRYACCESS = 0x8002801C_hr;
inline constexpr HRESULT TYPE_E_LIBNOTREGISTERED = 0x8002801D_hr;
inline constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = 0x8002802B_hr;
inline constexpr HRESULT TYPE_E_CANTLOADLIBRARY = 0x80029C4A_hr;
inline constexpr HRESULT CLASS_E_NOAGGREGATION = 0x80040110_hr;
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = 0x80040111_hr;
inline constexpr HRESULT REGDB_E_READREGDB = 0x80040150_hr;
inline constexpr HRESULT REGDB_E_WRITEREGDB = 0x80040151_hr;
inline constexpr HRESULT REGDB_E_CLASSNOTREG = 0x80040154_hr;
inline constexpr HRESULT CO_E_NOTINITIALIZED = 0x800401F0_hr;
inline constexpr HRESULT CO_E_CLASSSTRING = 0x800401F3_hr;
inline constexpr HRESULT CO_E_DLLNOTFOUND = 0x800401F8_hr;
inline constexpr HRESULT CO_E_ERRORINDLL = 0x800401F9_hr;
// Codes that begin with 0x8007 carry a Win32 error number in the low 16 bits, here 5.
inline constexpr HRESULT E_ACCESSDENIED = 0x80070005_hr;
inline constexpr HRESULT E_OUTOFMEMORY = 0x8007000E_hr;
inline constexpr HRESULT E_INVALIDARG = 0x80070057_hr;
