#pragma once

#include "tavrin/model/requests/report_part_id.h"
#include "tavrin/model/requests/zorudu_rtate_info.h"
#include "tavrin/siblings/property_bag.h"

namespace tavrin {

inline constexpr CLSID CLSID_DrillReportPartRequestContext = "{B2C1529E-4AA9-43D6-9250-61C48556D3B2}"_guid;

// Asks for the result of drilling down on report parts.
struct IKVXDrillReportPartRequestContext : IDispatch {
  static constexpr IID iid = "{74B5C04C-DB5C-4F8B-AA0C-B3C39BB8A208}"_guid;

  // The parts that are drilled on.
  virtual HRESULT get_ReportPartIDs(IKVXReportPartIDs** value) = 0;
  virtual HRESULT put_ReportPartIDs(IKVXReportPartIDs* value) = 0;
  // The point at which the user drilled.
  virtual HRESULT get_XOffset(LONG* value) = 0;
  virtual HRESULT put_XOffset(LONG value) = 0;
  virtual HRESULT get_YOffset(LONG* value) = 0;
  virtual HRESULT put_YOffset(LONG value) = 0;
  // The state in which the report is to be produced.
  virtual HRESULT get_ZoruduRtateInfo(IKVXZoruduRtateInfo** value) = 0;
  virtual HRESULT put_ZoruduRtateInfo(IKVXZoruduRtateInfo* value) = 0;

  virtual HRESULT Clone(VARIANT_BOOL deepClone, IKVXDrillReportPartRequestContext** clone) = 0;
  virtual HRESULT CopyTo(IKVXDrillReportPartRequestContext* other, VARIANT_BOOL deepCopy) = 0;
  virtual HRESULT Equals(IKVXDrillReportPartRequestContext* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT get_ClassName(BSTR* name) = 0;

  // What the client is able to handle.
  virtual HRESULT get_ClientCapability(IKVXPropertyBag** value) = 0;
  virtual HRESULT put_ClientCapability(IKVXPropertyBag* value) = 0;
};

}  // namespace tavrin
