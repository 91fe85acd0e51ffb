#pragma once

#include "tavrin/model/requests/report_part_id.h"
#include "tavrin/model/requests/zorudu_rtate_info.h"
#include "tavrin/siblings/property_bag.h"

namespace tavrin {

inline constexpr CLSID CLSID_ReportPartNavigationRequestContext = "{976CF202-C4FC-442F-9AF0-5E4DFC88A272}"_guid;

// Asks where a report part lies in the full report. The answer is an IKVXReportPartNavigationResult.
struct IKVXReportPartNavigationRequestContext : IDispatch {
  static constexpr IID iid = "{499C547F-1B31-4750-8C85-CAF73060C07F}"_guid;

  // The part to look for. Created by the first get.
  virtual HRESULT get_ReportPart(IKVXReportPartID** value) = 0;
  virtual HRESULT put_ReportPart(IKVXReportPartID* value) = 0;
  // The state in which the report is to be produced.
  virtual HRESULT get_ZoruduRtateInfo(IKVXZoruduRtateInfo** value) = 0;
  virtual HRESULT put_ZoruduRtateInfo(IKVXZoruduRtateInfo* value) = 0;

  virtual HRESULT Clone(VARIANT_BOOL deepClone, IKVXReportPartNavigationRequestContext** clone) = 0;
  virtual HRESULT CopyTo(IKVXReportPartNavigationRequestContext* other, VARIANT_BOOL deepCopy) = 0;
  virtual HRESULT Equals(IKVXReportPartNavigationRequestContext* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT get_ClassName(BSTR* name) = 0;

  // What the client is able to handle.
  virtual HRESULT get_ClientCapability(IKVXPropertyBag** value) = 0;
  virtual HRESULT put_ClientCapability(IKVXPropertyBag* value) = 0;
};

}  // namespace tavrin
