#pragma once

#include "tavrin/model/formats/condition_formulas.h"

namespace tavrin {

enum KvLineStyleEnum : LONG {
  kvLineStyleNoLine = 0,
  kvLineStyleSingle = 1,
  kvLineStyleDouble = 2,
  kvLineStyleDashed = 3,
  kvLineStyleDotted = 4,
};

inline constexpr CLSID CLSID_Border = "{8DD27C8D-50E6-4861-93E0-428D4C6F1E7D}"_guid;

// The frame around a report object.
struct IKVXBorder : ICloneable<IKVXBorder> {
  static constexpr IID iid = "{BC92E512-E88A-4783-A6C7-5D77A80400EC}"_guid;

  // The line on each side.
  virtual HRESULT get_LeftLineStyle(KvLineStyleEnum* value) = 0;
  virtual HRESULT put_LeftLineStyle(KvLineStyleEnum value) = 0;
  virtual HRESULT get_RightLineStyle(KvLineStyleEnum* value) = 0;
  virtual HRESULT put_RightLineStyle(KvLineStyleEnum value) = 0;
  virtual HRESULT get_TopLineStyle(KvLineStyleEnum* value) = 0;
  virtual HRESULT put_TopLineStyle(KvLineStyleEnum value) = 0;
  virtual HRESULT get_BottomLineStyle(KvLineStyleEnum* value) = 0;
  virtual HRESULT put_BottomLineStyle(KvLineStyleEnum value) = 0;
  // Whether a shadow is printed below and to the right.
  virtual HRESULT get_HasDropShadow(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_HasDropShadow(VARIANT_BOOL value) = 0;
  // The colour inside the border; 0xFFFFFFFF at first.
  virtual HRESULT get_BackgroundColor(OLE_COLOR* value) = 0;
  virtual HRESULT put_BackgroundColor(OLE_COLOR value) = 0;
  // The colour of the lines.
  virtual HRESULT get_BorderColor(OLE_COLOR* value) = 0;
  virtual HRESULT put_BorderColor(OLE_COLOR value) = 0;
  // Whether the border is trimmed to the width of the object.
  virtual HRESULT get_EnableTightHorizontal(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableTightHorizontal(VARIANT_BOOL value) = 0;
  // Formulas that override the above for each record. Created by the first get.
  virtual HRESULT get_ConditionFormulas(IKVXBorderConditionFormulas** value) = 0;
  virtual HRESULT put_ConditionFormulas(IKVXBorderConditionFormulas* value) = 0;
};

}  // namespace tavrin
