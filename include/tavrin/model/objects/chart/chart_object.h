#pragma once

#include "tavrin/model/objects/chart/chart_definition.h"
#include "tavrin/model/objects/chart/chart_style.h"
#include "tavrin/model/objects/report_object.h"
#include "tavrin/model/structure/area_section_kind.h"

namespace tavrin {

inline constexpr CLSID CLSID_ChartObject = "{BEBFC513-C45E-43FB-88E8-5CA415350520}"_guid;

// Shows a chart.
struct IKVXChartObject : IKVXReportObject {
  static constexpr IID iid = "{9B1119D2-42F3-433A-B8FA-F574C9EF16C5}"_guid;

  // Where the chart stands. Both are kept in SectionCode, as area * 1000 + section index * 25 + group index. Neither
  // put checks its value: a group index is taken modulo 25, and a negative one borrows from the rest of the code.
  virtual HRESULT get_ChartReportArea(KvAreaSectionKindEnum* value) = 0;
  virtual HRESULT put_ChartReportArea(KvAreaSectionKindEnum value) = 0;
  virtual HRESULT get_ChartGroupIndex(LONG* value) = 0;
  virtual HRESULT put_ChartGroupIndex(LONG value) = 0;
  // Which data it plots. Created by the first get; a put of null gives E_POINTER.
  virtual HRESULT get_ChartDefinition(IKVXChartDefinition** value) = 0;
  virtual HRESULT put_ChartDefinition(IKVXChartDefinition* value) = 0;
  // How it looks. Created by the first get.
  virtual HRESULT get_ChartStyle(IKVXChartStyle** value) = 0;
  virtual HRESULT put_ChartStyle(IKVXChartStyle* value) = 0;
};

}  // namespace tavrin
