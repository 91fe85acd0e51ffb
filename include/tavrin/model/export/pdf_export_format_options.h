#pragma once

#include "tavrin/model/export/page_based_export_format_options.h"

namespace tavrin {

inline constexpr CLSID CLSID_PDFExportFormatOptions = "{FE66B46F-2C2C-493D-8801-72B869F2D810}"_guid;

// The settings of an export to PDF.
struct IKVXPDFExportFormatOptions : IKVXPageBasedExportFormatOptions {
  static constexpr IID iid = "{B0539D2A-B2D7-4B6E-9161-70E5EA340C14}"_guid;

  // Whether the report's group tree becomes bookmarks.
  virtual HRESULT get_CreateBookmarksFromGroupTree(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_CreateBookmarksFromGroupTree(VARIANT_BOOL value) = 0;
  // Whether the document prints when it is opened.
  virtual HRESULT get_PrintOnLoad(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_PrintOnLoad(VARIANT_BOOL value) = 0;
};

}  // namespace tavrin
