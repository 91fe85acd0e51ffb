#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

enum KvLineSpacingTypeEnum : LONG {
  kvLineSpacingTypeMultiple = 0,  // Of the height of the line.
  kvLineSpacingTypeExact = 1,     // In twips.
};

inline constexpr CLSID CLSID_IndentAndSpacingFormat = "{0C678637-F8D9-4C53-8B52-DFD7A1228F61}"_guid;

// The indents and the line spacing of a paragraph or a string field.
struct IKVXIndentAndSpacingFormat : ICloneable<IKVXIndentAndSpacingFormat> {
  static constexpr IID iid = "{F1B5CC5F-1D63-45D0-95F3-5C1976B21F84}"_guid;

  // The indent of the first line, which may be negative.
  virtual HRESULT get_FirstLineIndent(LONG* value) = 0;
  virtual HRESULT put_FirstLineIndent(LONG value) = 0;
  // The indents of all lines. A negative one gives E_INVALIDARG.
  virtual HRESULT get_LeftIndent(LONG* value) = 0;
  virtual HRESULT put_LeftIndent(LONG value) = 0;
  virtual HRESULT get_RightIndent(LONG* value) = 0;
  virtual HRESULT put_RightIndent(LONG value) = 0;
  // The unit of LineSpacing.
  virtual HRESULT get_LineSpacingType(KvLineSpacingTypeEnum* value) = 0;
  virtual HRESULT put_LineSpacingType(KvLineSpacingTypeEnum value) = 0;
  // The distance between lines; 1 at first. A negative one gives E_INVALIDARG.
  virtual HRESULT get_LineSpacing(double* value) = 0;
  virtual HRESULT put_LineSpacing(double value) = 0;
};

}  // namespace tavrin
