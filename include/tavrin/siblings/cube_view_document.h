#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

inline constexpr CLSID CLSID_CubeViewDocument = "{4662B94D-86A3-4BF8-90F2-A9CA2E94108C}"_guid;

// A view of a report's data as a cube.
struct IKVXCubeViewDocument : ICloneable<IKVXCubeViewDocument> {
  static constexpr IID iid = "{F576928A-D699-4D2D-96CF-4EC2D6A44312}"_guid;

  virtual HRESULT get_Name(BSTR* value) = 0;
  virtual HRESULT put_Name(BSTR value) = 0;
};

}  // namespace tavrin
