// An error object of an outside component, which also records where a failure arose and what caused it. Where the
// component is not registered, the library uses the runtime's plain error information.
#pragma once

#include "tavrin/platform/dispatch.h"

namespace tavrin {

inline constexpr CLSID CLSID_ExtendedErrorInfo = "{C41BC192-D73F-48F3-89A8-1A3698BA2D2B}"_guid;

// The object also answers ICreateErrorInfo and IErrorInfo.
struct IExtendedErrorInfo : IDispatch {
  static constexpr IID iid = "{E51F4753-4443-11D3-9D7F-00902741EE80}"_guid;

  virtual HRESULT get_HResult(HRESULT* code) = 0;
  virtual HRESULT put_HResult(HRESULT code) = 0;
  virtual HRESULT UnusedSlot9() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot10() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot11() { return E_NOTIMPL; }
  virtual HRESULT put_Source(BSTR source) = 0;
  virtual HRESULT UnusedSlot13() { return E_NOTIMPL; }
  virtual HRESULT put_Description(BSTR description) = 0;
  virtual HRESULT UnusedSlot15() { return E_NOTIMPL; }
  virtual HRESULT put_SourceFile(BSTR file) = 0;
  virtual HRESULT UnusedSlot17() { return E_NOTIMPL; }
  virtual HRESULT put_Line(LONG line) = 0;
  virtual HRESULT UnusedSlot19() { return E_NOTIMPL; }
  virtual HRESULT put_InnerError(IExtendedErrorInfo* inner) = 0;
};

}  // namespace tavrin
