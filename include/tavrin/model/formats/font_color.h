#pragma once

#include "tavrin/model/formats/condition_formulas.h"
#include "tavrin/model/formats/font.h"

namespace tavrin {

inline constexpr CLSID CLSID_FontColor = "{8099F5CB-6CF5-4ACA-8685-CD1171095676}"_guid;

// The font and the colour of a text.
struct IKVXFontColor : ICloneable<IKVXFontColor> {
  static constexpr IID iid = "{5CD3C767-45DE-11D3-9333-00A0C9B82A37}"_guid;

  // A new object holds a default font. Once a put or a load has taken it away, the get gives null.
  virtual HRESULT get_Font(IKVXFont** value) = 0;
  virtual HRESULT put_Font(IKVXFont* value) = 0;
  // The colour of the text; black at first.
  virtual HRESULT get_Color(OLE_COLOR* value) = 0;
  virtual HRESULT put_Color(OLE_COLOR value) = 0;
  // Formulas that override the above for each record. Created by the first get.
  virtual HRESULT get_ConditionFormulas(IKVXFontColorConditionFormulas** value) = 0;
  virtual HRESULT put_ConditionFormulas(IKVXFontColorConditionFormulas* value) = 0;
};

}  // namespace tavrin
