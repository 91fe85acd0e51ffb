#pragma once

#include "tavrin/model/export/page_based_export_format_options.h"

namespace tavrin {

inline constexpr CLSID CLSID_EditableRTFExportFormatOptions = "{449D9BAF-29C4-44A0-9EA3-9ED4AD7D9BDA}"_guid;

// The settings of an export to editable RTF.
struct IKVXEditableRTFExportFormatOptions : IKVXPageBasedExportFormatOptions {
  static constexpr IID iid = "{E5725347-6FC2-45B6-A560-95FE46BD1594}"_guid;

  // Whether each page of the report ends with a page break.
  virtual HRESULT get_InsertPageBreaks(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_InsertPageBreaks(VARIANT_BOOL value) = 0;

  virtual HRESULT reserved9() { return S_OK; }
  virtual HRESULT reserved8() { return S_OK; }
  virtual HRESULT reserved7() { return S_OK; }
  virtual HRESULT reserved6() { return S_OK; }
  virtual HRESULT reserved5_b() { return S_OK; }
  virtual HRESULT reserved4_b() { return S_OK; }
  virtual HRESULT reserved3_b() { return S_OK; }
  virtual HRESULT reserved2_b() { return S_OK; }
  virtual HRESULT reserved1_b() { return S_OK; }
};

}  // namespace tavrin
