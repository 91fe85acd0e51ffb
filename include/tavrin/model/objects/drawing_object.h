#pragma once

#include "tavrin/model/objects/report_object.h"

namespace tavrin {

// What a line and a box have in common. Each spans from Left and Top to Right and Bottom, and keeps its line style and
// colours in its Border, so that reading one of them creates the border.
struct IKVXDrawingObject : IKVXReportObject {
  static constexpr IID iid = "{E01C88D7-6830-41EF-9A3F-C6AA6F43B248}"_guid;

  // 20 at first.
  virtual HRESULT get_LineThickness(LONG* value) = 0;
  virtual HRESULT put_LineThickness(LONG value) = 0;
  // Whether the object stretches to the bottom of its section.
  virtual HRESULT get_EnableExtendToBottomOfSection(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableExtendToBottomOfSection(VARIANT_BOOL value) = 0;
  // Stands for some sides of the border; the line and the box say which.
  virtual HRESULT get_LineStyle(KvLineStyleEnum* value) = 0;
  virtual HRESULT put_LineStyle(KvLineStyleEnum value) = 0;
  // The border's BorderColor.
  virtual HRESULT get_LineColor(OLE_COLOR* value) = 0;
  virtual HRESULT put_LineColor(OLE_COLOR value) = 0;
  // The section in which the object ends. It is not looked up.
  virtual HRESULT get_EndSectionName(BSTR* value) = 0;
  virtual HRESULT put_EndSectionName(BSTR value) = 0;
  // The end corner. Nothing keeps it in step with the position and the size.
  virtual HRESULT get_Right(LONG* value) = 0;
  virtual HRESULT put_Right(LONG value) = 0;
  virtual HRESULT get_Bottom(LONG* value) = 0;
  virtual HRESULT put_Bottom(LONG value) = 0;
  virtual HRESULT reserved19() { return S_OK; }
  virtual HRESULT reserved18() { return S_OK; }
  virtual HRESULT reserved17() { return S_OK; }
  virtual HRESULT reserved16() { return S_OK; }
  virtual HRESULT reserved15() { return S_OK; }
  virtual HRESULT reserved14() { return S_OK; }
  virtual HRESULT reserved13() { return S_OK; }
  virtual HRESULT reserved12() { return S_OK; }
  virtual HRESULT reserved11() { return S_OK; }
  virtual HRESULT reserved10() { return S_OK; }
};

}  // namespace tavrin
