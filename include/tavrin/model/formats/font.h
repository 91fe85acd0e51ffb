#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

inline constexpr CLSID CLSID_Font = "{4C501092-ECF2-483F-9364-2E3ACF7AD097}"_guid;

// A font. It also answers IFontDisp, and late binding sees it as a standard font: with the eight properties below, and
// without Clone, CopyTo, Equals and ClassName.
struct IKVXFont : ICloneable<IKVXFont> {
  static constexpr IID iid = "{0EB4306F-6B82-4EB4-A846-B1A4094362DC}"_guid;

  // The face. At first that of the system's default GUI font, or a Japanese one for a user whose language is Japanese.
  virtual HRESULT get_Name(BSTR* value) = 0;
  virtual HRESULT put_Name(BSTR value) = 0;
  // The size in points; 10 at first.
  virtual HRESULT get_Size(CY* value) = 0;
  virtual HRESULT put_Size(CY value) = 0;
  // A put of true raises a Weight below 700 to 700; one of false lowers a Weight of 700 or more to 400.
  virtual HRESULT get_Bold(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_Bold(VARIANT_BOOL value) = 0;
  // The other styles.
  virtual HRESULT get_Italic(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_Italic(VARIANT_BOOL value) = 0;
  virtual HRESULT get_Underline(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_Underline(VARIANT_BOOL value) = 0;
  virtual HRESULT get_Strikethrough(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_Strikethrough(VARIANT_BOOL value) = 0;
  // 400 is normal and 700 bold. A put also sets Bold, to whether the weight is 700 or more.
  virtual HRESULT get_Weight(SHORT* value) = 0;
  virtual HRESULT put_Weight(SHORT value) = 0;
  // The character set; at first 1 (default), or 128 with the Japanese face.
  virtual HRESULT get_Charset(SHORT* value) = 0;
  virtual HRESULT put_Charset(SHORT value) = 0;
};

}  // namespace tavrin
