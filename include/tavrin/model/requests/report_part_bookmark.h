#pragma once

#include "tavrin/model/requests/report_part_id.h"

namespace tavrin {

inline constexpr CLSID CLSID_ReportPartBookmark = "{545E6E28-3024-40A1-8F4D-BC999A60F2DF}"_guid;

// Links a report object to a report part.
struct IKVXReportPartBookmark : ICloneable<IKVXReportPartBookmark> {
  static constexpr IID iid = "{A646DE73-C49C-4EC6-B389-66E988A80AEE}"_guid;

  // The report that holds the part.
  virtual HRESULT get_ReportURI(BSTR* value) = 0;
  virtual HRESULT put_ReportURI(BSTR value) = 0;
  // The part within that report. Created by the first get.
  virtual HRESULT get_ReportPartID(IKVXReportPartID** value) = 0;
  virtual HRESULT put_ReportPartID(IKVXReportPartID* value) = 0;
};

}  // namespace tavrin
