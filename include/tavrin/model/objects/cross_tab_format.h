#pragma once

#include "tavrin/model/objects/cross_tab_style.h"

namespace tavrin {

inline constexpr CLSID CLSID_CrossTabFormat = "{1113211A-2367-4B55-AF1B-A579A18795B0}"_guid;

// The formatting of a cross-tab.
struct IKVXCrossTabFormat : ICloneable<IKVXCrossTabFormat> {
  static constexpr IID iid = "{7C7AD66C-D62F-44B3-99D5-44C7862EEAB4}"_guid;

  // How the grid looks. Created by the first get.
  virtual HRESULT get_CrossTabStyle(IKVXCrossTabStyle** value) = 0;
  virtual HRESULT put_CrossTabStyle(IKVXCrossTabStyle* value) = 0;
};

}  // namespace tavrin
