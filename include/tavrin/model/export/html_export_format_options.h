#pragma once

#include "tavrin/model/export/page_based_export_format_options.h"

namespace tavrin {

inline constexpr CLSID CLSID_HTMLExportFormatOptions = "{AF97326A-8F91-4559-9284-D05787388CE2}"_guid;

// The settings of an export to HTML or MHTML.
struct IKVXHTMLExportFormatOptions : IKVXPageBasedExportFormatOptions {
  static constexpr IID iid = "{B35D3313-376D-4F79-BDC7-F2E703B1BA4F}"_guid;

  // The base name of the exported files. It is not checked.
  virtual HRESULT get_BaseFile(BSTR* value) = 0;
  virtual HRESULT put_BaseFile(BSTR value) = 0;
  // Whether each page goes to a file of its own.
  virtual HRESULT get_SeparatePages(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_SeparatePages(VARIANT_BOOL value) = 0;
  // Whether a page navigator is added.
  virtual HRESULT get_PageNavigator(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_PageNavigator(VARIANT_BOOL value) = 0;
};

}  // namespace tavrin
