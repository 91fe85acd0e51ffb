#pragma once

#include "tavrin/model/text/paragraph_element.h"

namespace tavrin {

inline constexpr CLSID CLSID_ParagraphTextElement = "{65AC061C-E49B-4312-862B-FDCC8140AD16}"_guid;

// A run of literal text in one font.
struct IKVXParagraphTextElement : IKVXParagraphElement {
  static constexpr IID iid = "{B822848C-55F4-47A8-A3F1-929594725CD8}"_guid;

  // The characters of the run.
  virtual HRESULT get_Text(BSTR* value) = 0;
  virtual HRESULT put_Text(BSTR value) = 0;
  // The spacing between characters, as a multiple of the normal one; unchecked.
  virtual HRESULT get_CharacterSpacing(LONG* value) = 0;
  virtual HRESULT put_CharacterSpacing(LONG value) = 0;
};

}  // namespace tavrin
