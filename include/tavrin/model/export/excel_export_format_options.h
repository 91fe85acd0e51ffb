#pragma once

#include "tavrin/model/export/page_based_export_format_options.h"
#include "tavrin/model/structure/area_section_kind.h"

namespace tavrin {

enum KvExportPageAreaKindEnum : LONG {
  kvExportPageAreaKindNoPageAreaPair = 0,
  kvExportPageAreaKindOncePerReport = 1,
  kvExportPageAreaKindForEachPage = 2,
};

inline constexpr CLSID CLSID_ExcelExportFormatOptions = "{D3E15E5A-9A3E-43A2-8A81-ECA7D3BB78CB}"_guid;

// The settings of a page-based export to a spreadsheet. No value is checked.
struct IKVXExcelExportFormatOptions : IKVXPageBasedExportFormatOptions {
  static constexpr IID iid = "{633580C7-F18F-4A14-874E-4108C024ADFB}"_guid;

  // The area on which the layout is based; the whole report at first.
  virtual HRESULT get_BaseAreaType(KvAreaSectionKindEnum* value) = 0;
  virtual HRESULT put_BaseAreaType(KvAreaSectionKindEnum value) = 0;
  // Whether the sheet has column headings.
  virtual HRESULT get_ExcelTabHasColumnHeadings(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_ExcelTabHasColumnHeadings(VARIANT_BOOL value) = 0;
  // Whether every column is ConstantColWidth wide.
  virtual HRESULT get_UseConstantColWidth(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_UseConstantColWidth(VARIANT_BOOL value) = 0;
  // The group that goes with BaseAreaType; 1 at first.
  virtual HRESULT get_BaseAreaGroupNumber(LONG* value) = 0;
  virtual HRESULT put_BaseAreaGroupNumber(LONG value) = 0;
  // The width of a column; 720 at first.
  virtual HRESULT get_ConstantColWidth(LONG* value) = 0;
  virtual HRESULT put_ConstantColWidth(LONG value) = 0;
  // Whether objects keep their positions relative to one another.
  virtual HRESULT get_MaintainRelativeObjectPosition(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_MaintainRelativeObjectPosition(VARIANT_BOOL value) = 0;
  // Whether the sheet shows its grid.
  virtual HRESULT get_ShowGridlines(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_ShowGridlines(VARIANT_BOOL value) = 0;
  // How often the page header and footer are exported.
  virtual HRESULT get_ExportPageAreaPairType(KvExportPageAreaKindEnum* value) = 0;
  virtual HRESULT put_ExportPageAreaPairType(KvExportPageAreaKindEnum value) = 0;
  // Whether page breaks are exported.
  virtual HRESULT get_ExportPageBreaks(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_ExportPageBreaks(VARIANT_BOOL value) = 0;
  // Whether dates are exported as text.
  virtual HRESULT get_ConvertDatesToStrings(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_ConvertDatesToStrings(VARIANT_BOOL value) = 0;
};

}  // namespace tavrin
