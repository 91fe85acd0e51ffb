#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

// The members of IKVXPageBasedExportFormatOptions that stand before Clone.
struct PageBasedExportFormatOptionsMembers : IDispatch {
  // The first and the last page to export. Neither has a bound, and their order is not checked.
  virtual HRESULT get_StartPageNumber(LONG* value) = 0;
  virtual HRESULT put_StartPageNumber(LONG value) = 0;
  virtual HRESULT get_EndPageNumber(LONG* value) = 0;
  virtual HRESULT put_EndPageNumber(LONG value) = 0;
};

// The base of the settings of every export that works page by page. Objects of two classes are never equal, and a copy
// from one to the other gives E_NOINTERFACE.
struct IKVXPageBasedExportFormatOptions
    : ICloneable<IKVXPageBasedExportFormatOptions, PageBasedExportFormatOptionsMembers> {
  static constexpr IID iid = "{2972D819-180C-4B83-802F-9F30DE327E2D}"_guid;

  virtual HRESULT reserved5() { return S_OK; }
  virtual HRESULT reserved4() { return S_OK; }
  virtual HRESULT reserved3() { return S_OK; }
  virtual HRESULT reserved2() { return S_OK; }
  virtual HRESULT reserved1() { return S_OK; }
};

}  // namespace tavrin
