#pragma once

#include "tavrin/framework/cloneable.h"
#include "tavrin/model/structure/area_section_kind.h"

namespace tavrin {

inline constexpr CLSID CLSID_DataOnlyExcelExportFormatOptions = "{37976F01-833E-4A46-896E-E595EC76F3A2}"_guid;

// The settings of an export of the records alone to a spreadsheet. No value is checked.
struct IKVXDataOnlyExcelExportFormatOptions : ICloneable<IKVXDataOnlyExcelExportFormatOptions> {
  static constexpr IID iid = "{482D18CF-9F43-4CAE-B4CC-33E693A34384}"_guid;

  // The area on which the layout is based; the whole report at first.
  virtual HRESULT get_BaseAreaType(KvAreaSectionKindEnum* value) = 0;
  virtual HRESULT put_BaseAreaType(KvAreaSectionKindEnum value) = 0;
  // Whether objects keep their formatting.
  virtual HRESULT get_ExportObjectFormatting(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_ExportObjectFormatting(VARIANT_BOOL value) = 0;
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
  // Whether images, and the page header and footer, are exported.
  virtual HRESULT get_ExportImages(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_ExportImages(VARIANT_BOOL value) = 0;
  virtual HRESULT get_ExportPageHeaderAndFooter(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_ExportPageHeaderAndFooter(VARIANT_BOOL value) = 0;
  // Whether summaries become worksheet functions.
  virtual HRESULT get_UseWorksheetFunctionsForSummaries(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_UseWorksheetFunctionsForSummaries(VARIANT_BOOL value) = 0;
  // Whether columns stay aligned.
  virtual HRESULT get_MaintainColumnAlignment(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_MaintainColumnAlignment(VARIANT_BOOL value) = 0;
  // Whether page headers are simplified.
  virtual HRESULT get_SimplifyPageHeaders(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_SimplifyPageHeaders(VARIANT_BOOL value) = 0;
  // Whether groups are shown as outlines.
  virtual HRESULT get_ShowGroupOutlines(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_ShowGroupOutlines(VARIANT_BOOL value) = 0;

  virtual HRESULT reserved5() { return S_OK; }
  virtual HRESULT reserved4() { return S_OK; }
  virtual HRESULT reserved3() { return S_OK; }
  virtual HRESULT reserved2() { return S_OK; }
  virtual HRESULT reserved1() { return S_OK; }
};

}  // namespace tavrin
