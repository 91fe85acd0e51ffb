#pragma once

#include "tavrin/model/formats/indent_and_spacing_format.h"

namespace tavrin {

enum KvTextFormatEnum : LONG {
  kvTextFormatStandardText = 0,
  kvTextFormatRTFText = 1,
  kvTextFormatHTMLText = 2,
};

enum KvReadingOrderEnum : LONG {
  kvReadingOrderLeftToRight = 0,
  kvReadingOrderRightToLeft = 1,
};

inline constexpr CLSID CLSID_StringFieldFormat = "{6FBADB39-13E3-4DB1-AE96-77CDB4252E41}"_guid;

// How the text of a string field is laid out.
struct IKVXStringFieldFormat : ICloneable<IKVXStringFieldFormat> {
  static constexpr IID iid = "{ADBA298C-1048-439B-95D3-DB1112FD5A3D}"_guid;

  // The indents and the line spacing. Created by the first get.
  virtual HRESULT get_IndentAndSpacingFormat(IKVXIndentAndSpacingFormat** value) = 0;
  virtual HRESULT put_IndentAndSpacingFormat(IKVXIndentAndSpacingFormat* value) = 0;
  // The spacing between characters. A negative one gives E_INVALIDARG.
  virtual HRESULT get_CharacterSpacing(LONG* value) = 0;
  virtual HRESULT put_CharacterSpacing(LONG value) = 0;
  // The most lines that the text may take. A negative number gives E_INVALIDARG.
  virtual HRESULT get_MaxNumberOfLines(LONG* value) = 0;
  virtual HRESULT put_MaxNumberOfLines(LONG value) = 0;
  // Whether the string is plain text or markup.
  virtual HRESULT get_TextFormat(KvTextFormatEnum* value) = 0;
  virtual HRESULT put_TextFormat(KvTextFormatEnum value) = 0;
  // The direction of the text.
  virtual HRESULT get_ReadingOrder(KvReadingOrderEnum* value) = 0;
  virtual HRESULT put_ReadingOrder(KvReadingOrderEnum value) = 0;
  // Whether words wrap to the next line; true at first.
  virtual HRESULT get_EnableWordWrap(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableWordWrap(VARIANT_BOOL value) = 0;
};

}  // namespace tavrin
