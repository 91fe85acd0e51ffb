#pragma once

#include "tavrin/model/objects/drawing_object.h"

namespace tavrin {

inline constexpr CLSID CLSID_BoxObject = "{363A3BB5-61B3-415E-928E-5E2E511EBEA8}"_guid;

// A rectangle. A put of LineStyle sets all four sides of the border, and the get reads the left one.
struct IKVXBoxObject : IKVXDrawingObject {
  static constexpr IID iid = "{0AC6383F-EED9-4026-872F-13D876E47CC2}"_guid;

  // The border's BackgroundColor.
  virtual HRESULT get_FillColor(OLE_COLOR* value) = 0;
  virtual HRESULT put_FillColor(OLE_COLOR value) = 0;
  // The size of the ellipse that rounds the corners.
  virtual HRESULT get_CornerEllipseHeight(LONG* value) = 0;
  virtual HRESULT put_CornerEllipseHeight(LONG value) = 0;
  virtual HRESULT get_CornerEllipseWidth(LONG* value) = 0;
  virtual HRESULT put_CornerEllipseWidth(LONG value) = 0;
};

}  // namespace tavrin
