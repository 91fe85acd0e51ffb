#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

inline constexpr CLSID CLSID_PictureFormat = "{131B220D-964A-4472-A92F-EA22C89E32BF}"_guid;

// How a graphic is cropped.
struct IKVXPictureFormat : ICloneable<IKVXPictureFormat> {
  static constexpr IID iid = "{66EF7347-EAC5-4F5E-90E7-F2916BF7CC35}"_guid;

  // How much is cut off each side, in the unit of the graphic's width and height. A negative value adds space.
  virtual HRESULT get_LeftCropping(LONG* value) = 0;
  virtual HRESULT put_LeftCropping(LONG value) = 0;
  virtual HRESULT get_TopCropping(LONG* value) = 0;
  virtual HRESULT put_TopCropping(LONG value) = 0;
  virtual HRESULT get_RightCropping(LONG* value) = 0;
  virtual HRESULT put_RightCropping(LONG value) = 0;
  virtual HRESULT get_BottomCropping(LONG* value) = 0;
  virtual HRESULT put_BottomCropping(LONG value) = 0;
};

}  // namespace tavrin
