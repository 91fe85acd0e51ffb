#pragma once

#include "tavrin/model/requests/report_part_fetch_options.h"
#include "tavrin/model/requests/report_part_id.h"
#include "tavrin/model/requests/zorudu_rtate_info.h"
#include "tavrin/siblings/property_bag.h"

namespace tavrin {

inline constexpr CLSID CLSID_ReportPartRequestContext = "{E1D688E1-384F-454F-856B-B1645BA152D2}"_guid;

// Asks for parts of a report rather than for whole pages.
struct IKVXReportPartRequestContext : IDispatch {
  static constexpr IID iid = "{16D7D65A-02E5-4A63-8683-B50835090247}"_guid;

  // The parts that are wanted.
  virtual HRESULT get_ReportPartIDs(IKVXReportPartIDs** value) = 0;
  virtual HRESULT put_ReportPartIDs(IKVXReportPartIDs* value) = 0;
  // How to page through them.
  virtual HRESULT get_ReportPartFetchOptions(IKVXReportPartFetchOptions** value) = 0;
  virtual HRESULT put_ReportPartFetchOptions(IKVXReportPartFetchOptions* value) = 0;
  // The state in which the report is to be produced.
  virtual HRESULT get_ZoruduRtateInfo(IKVXZoruduRtateInfo** value) = 0;
  virtual HRESULT put_ZoruduRtateInfo(IKVXZoruduRtateInfo* value) = 0;

  virtual HRESULT Clone(VARIANT_BOOL deepClone, IKVXReportPartRequestContext** clone) = 0;
  virtual HRESULT CopyTo(IKVXReportPartRequestContext* other, VARIANT_BOOL deepCopy) = 0;
  virtual HRESULT Equals(IKVXReportPartRequestContext* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT get_ClassName(BSTR* name) = 0;

  // What the client is able to handle.
  virtual HRESULT get_ClientCapability(IKVXPropertyBag** value) = 0;
  virtual HRESULT put_ClientCapability(IKVXPropertyBag* value) = 0;
};

}  // namespace tavrin
