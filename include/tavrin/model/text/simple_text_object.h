#pragma once

#include "tavrin/model/formats/font_color.h"
#include "tavrin/model/objects/report_object.h"

namespace tavrin {

inline constexpr CLSID CLSID_SimpleTextObject = "{B86C8DD7-7E27-4CAD-9F4E-2DAA29CB6E57}"_guid;

// Shows one plain string. It has the Kind of a text object, but neither copies nor compares with one.
struct IKVXSimpleTextObject : IKVXReportObject {
  static constexpr IID iid = "{BE9EDB15-F2C6-4868-8825-D110A1934B00}"_guid;

  // The font and colour of the text. Created by the first get.
  virtual HRESULT get_FontColor(IKVXFontColor** value) = 0;
  virtual HRESULT put_FontColor(IKVXFontColor* value) = 0;
  // The string.
  virtual HRESULT get_Text(BSTR* value) = 0;
  virtual HRESULT put_Text(BSTR value) = 0;
};

}  // namespace tavrin
