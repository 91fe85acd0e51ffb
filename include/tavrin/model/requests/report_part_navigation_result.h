#pragma once

#include "tavrin/model/requests/totaller_node_id.h"

namespace tavrin {

inline constexpr CLSID CLSID_ReportPartNavigationResult = "{DF7CCA69-20EE-4714-A14E-F48ECC9DD20D}"_guid;

// Where a report part lies in the full report.
struct IKVXReportPartNavigationResult : IDispatch {
  static constexpr IID iid = "{4B9A0116-A30B-4031-BB2D-7188453EE034}"_guid;

  // The page that shows the part.
  virtual HRESULT get_PageNumber(LONG* value) = 0;
  virtual HRESULT put_PageNumber(LONG value) = 0;
  // The section on that page.
  virtual HRESULT get_SectionNumber(LONG* value) = 0;
  virtual HRESULT put_SectionNumber(LONG value) = 0;
  // The node of the group tree, where the page belongs to a drill-down view.
  virtual HRESULT get_DrillDownContext(IKVXTotallerNodeID** value) = 0;
  virtual HRESULT put_DrillDownContext(IKVXTotallerNodeID* value) = 0;

  virtual HRESULT Clone(VARIANT_BOOL deepClone, IKVXReportPartNavigationResult** clone) = 0;
  virtual HRESULT CopyTo(IKVXReportPartNavigationResult* other, VARIANT_BOOL deepCopy) = 0;
  virtual HRESULT Equals(IKVXReportPartNavigationResult* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT get_ClassName(BSTR* name) = 0;
};

}  // namespace tavrin
