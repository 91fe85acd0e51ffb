#pragma once

#include "tavrin/model/objects/cross_tab_format.h"
#include "tavrin/model/objects/report_object.h"

namespace tavrin {

inline constexpr CLSID CLSID_CrossTabObject = "{D6486650-4B02-478D-B2B0-B1CD95B30F46}"_guid;

// The place and look of a cross-tab. Its rows, columns and summaries are not described here.
struct IKVXCrossTabObject : IKVXReportObject {
  static constexpr IID iid = "{CB45EE63-F751-4904-B3CE-803254FAAF93}"_guid;

  // Holds the style. Created by the first get.
  virtual HRESULT get_CrossTabFormat(IKVXCrossTabFormat** value) = 0;
  virtual HRESULT put_CrossTabFormat(IKVXCrossTabFormat* value) = 0;
};

}  // namespace tavrin
