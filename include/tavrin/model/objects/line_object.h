#pragma once

#include "tavrin/model/objects/drawing_object.h"

namespace tavrin {

inline constexpr CLSID CLSID_LineObject = "{88282867-FF03-45EB-958B-1CA0F22FA671}"_guid;

// A straight line. A put of LineStyle sets the border's left and top sides. The get reads the left side of a vertical
// line and the top side of a horizontal one; of a slanting line or a point, the left side unless that has no line.
struct IKVXLineObject : IKVXDrawingObject {
  static constexpr IID iid = "{A30576BC-3A19-4549-BE1C-6464C90FFB17}"_guid;
};

}  // namespace tavrin
