#pragma once

#include "tavrin/model/export/page_based_export_format_options.h"

namespace tavrin {

enum KvExportCharsetTypeEnum : LONG {
  kvExportCharsetTypeUTF8 = 0,
  kvExportCharsetTypeUTF16LE = 1,
  kvExportCharsetTypeUTF16BE = 2,
};

enum KvPageAreaExportTypeEnum : LONG {
  kvPageAreaExportTypeAsInReport = 0,
  kvPageAreaExportTypeOncePerReport = 1,
  kvPageAreaExportTypeDoNotExport = 2,
};

inline constexpr CLSID CLSID_PaginatedTextExportFormatOptions = "{E43BE879-9FF2-45BF-8A96-6F4E183D9643}"_guid;

// The settings of an export to text that is laid out in pages. No value is checked.
struct IKVXPaginatedTextExportFormatOptions : IKVXPageBasedExportFormatOptions {
  static constexpr IID iid = "{2E51955E-0EC4-4A7C-8735-C72B06C90543}"_guid;

  // Whether a form feed separates the pages.
  virtual HRESULT get_InsertFromFeedCharacter(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_InsertFromFeedCharacter(VARIANT_BOOL value) = 0;
  // The fewest lines that make a page.
  virtual HRESULT get_MinimumLinesPerPage(LONG* value) = 0;
  virtual HRESULT put_MinimumLinesPerPage(LONG value) = 0;
  // How many characters, and how many lines, make an inch; 12 and 0 at first.
  virtual HRESULT get_CharactersPerInch(LONG* value) = 0;
  virtual HRESULT put_CharactersPerInch(LONG value) = 0;
  virtual HRESULT get_LinesPerInch(LONG* value) = 0;
  virtual HRESULT put_LinesPerInch(LONG value) = 0;
  // How the page header and footer are exported.
  virtual HRESULT get_PageAreaExportType(KvPageAreaExportTypeEnum* value) = 0;
  virtual HRESULT put_PageAreaExportType(KvPageAreaExportTypeEnum value) = 0;
  // The encoding of the text.
  virtual HRESULT get_ExportCharsetType(KvExportCharsetTypeEnum* value) = 0;
  virtual HRESULT put_ExportCharsetType(KvExportCharsetTypeEnum value) = 0;
};

}  // namespace tavrin
