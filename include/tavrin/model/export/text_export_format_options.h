#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

inline constexpr CLSID CLSID_TextExportFormatOptions = "{D37E8480-C7A8-4A02-895A-2CE37AE755A2}"_guid;

// The settings of an export to plain or tab-separated text. No value is checked.
struct IKVXTextExportFormatOptions : ICloneable<IKVXTextExportFormatOptions> {
  static constexpr IID iid = "{B99E0F8E-20AE-4785-B547-2E1F79C8D7B0}"_guid;

  // How many lines make a page; 60 at first, and 0 for no pages.
  virtual HRESULT get_LinesPerPage(LONG* value) = 0;
  virtual HRESULT put_LinesPerPage(LONG value) = 0;
  // How many characters make an inch; 12 at first.
  virtual HRESULT get_CharactersPerInch(LONG* value) = 0;
  virtual HRESULT put_CharactersPerInch(LONG value) = 0;

  virtual HRESULT reserved3() { return S_OK; }
  virtual HRESULT reserved2() { return S_OK; }
  virtual HRESULT reserved1() { return S_OK; }
};

}  // namespace tavrin
