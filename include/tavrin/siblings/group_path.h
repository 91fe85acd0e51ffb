#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

inline constexpr CLSID CLSID_GroupPath = "{6BF657E6-8D17-4286-B923-DC7970B9C5D0}"_guid;

// The way from the root of a report's group tree to one group.
struct IKVXGroupPath : ICloneable<IKVXGroupPath> {
  static constexpr IID iid = "{FD51A748-3F89-11D3-A682-000000000000}"_guid;

  // The position on each level, as in "0/2/1".
  virtual HRESULT get_Path(BSTR* value) = 0;
  virtual HRESULT put_Path(BSTR value) = 0;
};

}  // namespace tavrin
