// The calling thread's error information, and the exception that carries it between two interface calls.
#pragma once

#include <exception>
#include <type_traits>

#include "tavrin/platform/unknown.h"

struct IErrorInfo : IUnknown {
  static constexpr IID iid = "{1CF2B120-547D-101B-8E65-08002B2BD119}"_guid;

  virtual HRESULT GetGUID(GUID* interfaceId) = 0;
  virtual HRESULT GetSource(BSTR* source) = 0;
  virtual HRESULT GetDescription(BSTR* description) = 0;
  virtual HRESULT GetHelpFile(BSTR* helpFile) = 0;
  virtual HRESULT GetHelpContext(DWORD* helpContext) = 0;
};

struct ICreateErrorInfo : IUnknown {
  static constexpr IID iid = "{22F03340-547D-101B-8E65-08002B2BD119}"_guid;

  virtual HRESULT SetGUID(REFGUID interfaceId) = 0;
  virtual HRESULT SetSource(LPCOLESTR source) = 0;
  virtual HRESULT SetDescription(LPCOLESTR description) = 0;
  virtual HRESULT SetHelpFile(LPCOLESTR helpFile) = 0;
  virtual HRESULT SetHelpContext(DWORD helpContext) = 0;
};

struct ISupportErrorInfo : IUnknown {
  static constexpr IID iid = "{DF0B3D60-548F-101B-8E65-08002B2BD119}"_guid;

  virtual HRESULT InterfaceSupportsErrorInfo(REFIID interfaceId) = 0;
};

TAVRIN_API HRESULT CreateErrorInfo(ICreateErrorInfo** info);
// Replaces the thread's error information; null clears it.
TAVRIN_API HRESULT SetErrorInfo(ULONG reserved, IErrorInfo* info);
// Takes the thread's error information away from it. S_FALSE and null when there is none.
TAVRIN_API HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** info);

namespace tavrin {

// A failure on its way to the interface boundary.
class ComError : public std::exception {
 public:
  explicit ComError(HRESULT code, CComPtr<IErrorInfo> info = nullptr) : code_(code), info_(std::move(info)) {}

  HRESULT Error() const { return code_; }
  IErrorInfo* ErrorInfo() const { return info_; }
  const char* what() const noexcept override { return "a component call failed"; }

 private:
  HRESULT code_;
  CComPtr<IErrorInfo> info_;
};

// The exception for the result of a call; for a failure it takes over the thread's error information.
inline ComError MakeComError(HRESULT hr) {
  CComPtr<IErrorInfo> info;
  if (FAILED(hr)) GetErrorInfo(0, info.Out());
  return ComError(hr, std::move(info));
}

// Makes the exception's error information (or none) the thread's, and gives its code.
inline HRESULT ComErrorToHResult(const ComError& error) {
  SetErrorInfo(0, error.ErrorInfo());
  return error.Error();
}

[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowFailure(HRESULT hr) { throw MakeComError(hr); }

// Passes the failure of a call on as it is: at the boundary the code and the error information are the callee's.
inline HRESULT Check(HRESULT hr) {
  if (FAILED(hr)) ThrowFailure(hr);
  return hr;
}

// The result code for the exception being handled.
[[gnu::cold, gnu::noinline]] inline HRESULT CurrentExceptionToHResult() noexcept {
  try {
    throw;
  } catch (const ComError& error) {
    return ComErrorToHResult(error);
  } catch (const std::exception&) {
    // The standard library fails for want of room, and for nothing else that a caller could act on.
    return ComErrorToHResult(ComError(E_OUTOFMEMORY));
  } catch (...) {
    return ComErrorToHResult(ComError(E_UNEXPECTED));
  }
}

// The interface boundary: runs the body of a method and lets no exception out. A body without a result gives S_OK.
template <class Body>
HRESULT Guard(Body&& body) noexcept {
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
      body();
      return S_OK;
    } else {
      return body();
    }
  } catch (...) {
    return CurrentExceptionToHResult();
  }
}

}  // namespace tavrin
