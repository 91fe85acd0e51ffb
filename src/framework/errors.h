// Failures that carry error information of this module's making. Check() passes a callee's failure on as it is; these
// say something of their own.
#pragma once

#include <string>
#include <string_view>

#include "tavrin/platform/error_info.h"
#include "utility/source_location.h"

namespace tavrin {

// The system's text for a result code, or "Unknown error 0x" and the code.
std::u16string GetSystemErrorMessage(HRESULT hr);

// Makes the system's text for the code the thread's error information, and gives the code.
HRESULT ReportFailure(HRESULT hr, SourceLocation where = SourceLocation::Current()) noexcept;

[[noreturn]] void ThrowModuleError(HRESULT hr, std::u16string_view description,
                                   SourceLocation where = SourceLocation::Current());

// Throws with the description "<system text> - <name>".
[[noreturn]] void ThrowWithMessage(HRESULT hr, std::u16string_view name,
                                   SourceLocation where = SourceLocation::Current());

inline void ThrowIfFailedWithMessage(HRESULT hr, std::u16string_view name,
                                     SourceLocation where = SourceLocation::Current()) {
  if (FAILED(hr)) ThrowWithMessage(hr, name, where);
}

// Throws the error again with this place added: the given error becomes the inner error of the new one.
[[noreturn]] void ThrowComError(const ComError& error, SourceLocation where = SourceLocation::Current());

// The error's description, or the system's text for its code where it has none, followed by the place in brackets:
// `The VariantType "Bogus" is not known. (element "Timestamp")`.
std::u16string DescribeAt(const ComError& error, std::u16string_view place);

// As ThrowComError, with the place added to the description as DescribeAt adds it.
[[noreturn]] void ThrowWithPlace(const ComError& error, std::u16string_view place,
                                 SourceLocation where = SourceLocation::Current());

inline HRESULT ThrowIfFailed(HRESULT hr, SourceLocation where = SourceLocation::Current()) {
  if (FAILED(hr)) ThrowComError(MakeComError(hr), where);
  return hr;
}

}  // namespace tavrin
