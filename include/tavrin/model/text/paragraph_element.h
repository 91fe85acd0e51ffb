#pragma once

#include "tavrin/model/formats/font_color.h"

namespace tavrin {

enum KvParagraphElementKindEnum : LONG {
  kvParagraphElementKindInvalid = 0,
  kvParagraphElementKindField = 1,
  kvParagraphElementKindText = 2,
  kvParagraphElementKindTab = 3,
};

// The plain element, which has these properties and no others. A tab is one whose Kind has been put to that.
inline constexpr CLSID CLSID_ParagraphElement = "{2C33D7DE-CF71-48FF-A39F-EF7FCE75E100}"_guid;

// One piece of a paragraph. The plain element copies onto and compares with an element of any class; a text or field
// element only with its own.
struct IKVXParagraphElement : ICloneable<IKVXParagraphElement> {
  static constexpr IID iid = "{E7BE0E9F-6F9F-430D-8153-30E1004B8200}"_guid;

  // Created by the first get, bold and at 14 points.
  virtual HRESULT get_FontColor(IKVXFontColor** value) = 0;
  virtual HRESULT put_FontColor(IKVXFontColor* value) = 0;
  // Any element takes any kind, so it does not tell the class. A plain element neither compares nor saves its kind,
  // and copies it only onto another plain element.
  virtual HRESULT get_Kind(KvParagraphElementKindEnum* value) = 0;
  virtual HRESULT put_Kind(KvParagraphElementKindEnum value) = 0;
  virtual HRESULT reserved9() { return S_OK; }
  virtual HRESULT reserved8() { return S_OK; }
  virtual HRESULT reserved7() { return S_OK; }
  virtual HRESULT reserved6() { return S_OK; }
  virtual HRESULT reserved5() { return S_OK; }
  virtual HRESULT reserved4() { return S_OK; }
  virtual HRESULT reserved3() { return S_OK; }
  virtual HRESULT reserved2() { return S_OK; }
  virtual HRESULT reserved1() { return S_OK; }
  virtual HRESULT reserved0() { return S_OK; }
};

inline constexpr CLSID CLSID_ParagraphElements = "{A3E40870-89FA-4D11-BB9F-697B6238C3A8}"_guid;

// The elements of a paragraph, in any mix of classes.
struct IKVXParagraphElements : ICollection<IKVXParagraphElements, IKVXParagraphElement> {
  static constexpr IID iid = "{AE65E6DD-E297-4769-AFE7-50F68DACA430}"_guid;
};

}  // namespace tavrin
