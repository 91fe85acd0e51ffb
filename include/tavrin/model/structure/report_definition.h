#pragma once

#include "tavrin/model/structure/area.h"
#include "tavrin/model/structure/report_style.h"

namespace tavrin {

enum KvRptrReportFlagEnum : LONG {
  kvRptrReportFlagFalse = 0,
  kvRptrReportFlagTrue = 1,
};

enum KvReportKindEnum : LONG {
  kvReportKindColumnarReport = 0,
  kvReportKindLabelReport = 1,
  kvReportKindMultiColumnReport = 2,
};

inline constexpr CLSID CLSID_ReportDefinition = "{E4DE3F9B-122E-44A2-BC18-E012109D3D06}"_guid;

// The layout of a report. A lookup that finds nothing gives S_FALSE and null.
struct IKVXReportDefinition : ICloneable<IKVXReportDefinition> {
  static constexpr IID iid = "{B8FC7466-42AE-4A6F-B5C0-E655CA6FCFB9}"_guid;

  // The bands of the report. Created by the first get, but not by a lookup.
  virtual HRESULT get_Areas(IKVXAreas** value) = 0;
  virtual HRESULT put_Areas(IKVXAreas* value) = 0;
  virtual HRESULT reserved4() { return E_NOTIMPL; }
  virtual HRESULT reserved3() { return E_NOTIMPL; }
  virtual HRESULT reserved2() { return E_NOTIMPL; }
  virtual HRESULT reserved1() { return E_NOTIMPL; }
  // The look of the report; none at first.
  virtual HRESULT put_ZoruduRtyle(KvZoruduRtyleEnum value) = 0;
  virtual HRESULT get_ZoruduRtyle(KvZoruduRtyleEnum* value) = 0;
  // The first section, or object, of this name in any letter case. A null name gives E_INVALIDARG.
  virtual HRESULT FindSectionByName(BSTR name, IKVXSection** section) = 0;
  virtual HRESULT FindObjectByName(BSTR name, IKVXReportObject** object) = 0;
  // Whether the report is stored in the RPTR form.
  virtual HRESULT put_RptrReportFlag(KvRptrReportFlagEnum value) = 0;
  virtual HRESULT get_RptrReportFlag(KvRptrReportFlagEnum* value) = 0;
  // The first header, or the last footer, of its kind.
  virtual HRESULT get_ReportHeaderArea(IKVXArea** area) = 0;
  virtual HRESULT get_ReportFooterArea(IKVXArea** area) = 0;
  virtual HRESULT get_PageHeaderArea(IKVXArea** area) = 0;
  virtual HRESULT get_PageFooterArea(IKVXArea** area) = 0;
  // The area in the very middle if that is a detail area, else the first detail area.
  virtual HRESULT get_DetailArea(IKVXArea** area) = 0;
  // The two areas of a group. Group 0 is the outermost: it has the first header and the last footer.
  virtual HRESULT get_GroupHeaderArea(LONG index, IKVXArea** area) = 0;
  virtual HRESULT get_GroupFooterArea(LONG index, IKVXArea** area) = 0;
  // Whether the report is one of columns, of labels or of several columns of details.
  virtual HRESULT put_ReportKind(KvReportKindEnum value) = 0;
  virtual HRESULT get_ReportKind(KvReportKindEnum* value) = 0;
};

}  // namespace tavrin
