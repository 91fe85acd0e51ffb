#pragma once

#include "tavrin/model/export/xml_export_format.h"
#include "tavrin/model/structure/excel_view_document.h"
#include "tavrin/model/structure/print_options.h"
#include "tavrin/model/structure/report_definition.h"
#include "tavrin/model/structure/report_options.h"
#include "tavrin/siblings/cube_view_document.h"
#include "tavrin/siblings/document.h"
#include "tavrin/siblings/summary_info.h"

namespace tavrin {

inline constexpr CLSID CLSID_ReportDocument = "{9621BFA5-1E29-43E5-BEA5-F3E1ADA4BB8D}"_guid;

// The root of a report. Each child is created by the first get.
struct IKVXReportDocument : IKVXDataDocument {
  static constexpr IID iid = "{652F7858-209F-4DFE-8188-44445085EE6C}"_guid;

  // The layout: areas, sections and report objects.
  virtual HRESULT get_ReportDefinition(IKVXReportDefinition** value) = 0;
  virtual HRESULT put_ReportDefinition(IKVXReportDefinition* value) = 0;
  // How data is read and kept.
  virtual HRESULT get_ReportOptions(IKVXReportOptions** value) = 0;
  virtual HRESULT put_ReportOptions(IKVXReportOptions* value) = 0;
  // The report's view as a cube.
  virtual HRESULT get_CubeViewDocument(IKVXCubeViewDocument** value) = 0;
  virtual HRESULT put_CubeViewDocument(IKVXCubeViewDocument* value) = 0;
  // Title and author.
  virtual HRESULT get_SummaryInfo(IKVXSummaryInfo** value) = 0;
  virtual HRESULT put_SummaryInfo(IKVXSummaryInfo* value) = 0;
  // The report's version, stored as it is given.
  virtual HRESULT get_MajorVersion(LONG* value) = 0;
  virtual HRESULT put_MajorVersion(LONG value) = 0;
  virtual HRESULT get_MinorVersion(LONG* value) = 0;
  virtual HRESULT put_MinorVersion(LONG value) = 0;
  // The report's saved spreadsheet.
  virtual HRESULT get_ExcelViewDocument(IKVXExcelViewDocument** value) = 0;
  virtual HRESULT put_ExcelViewDocument(IKVXExcelViewDocument* value) = 0;
  // Printer, paper and margins.
  virtual HRESULT get_PrintOptions(IKVXPrintOptions** value) = 0;
  virtual HRESULT put_PrintOptions(IKVXPrintOptions* value) = 0;
  // The XML formats that the report can be exported in.
  virtual HRESULT get_XMLExportFormats(IKVXXMLExportFormats** value) = 0;
  virtual HRESULT put_XMLExportFormats(IKVXXMLExportFormats* value) = 0;
};

}  // namespace tavrin
