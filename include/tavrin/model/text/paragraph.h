#pragma once

#include "tavrin/model/formats/string_field_format.h"
#include "tavrin/model/text/paragraph_element.h"
#include "tavrin/model/text/tab_stop.h"

namespace tavrin {

inline constexpr CLSID CLSID_Paragraph = "{F328AD66-BDA3-4A8F-9D44-1CCC488785F1}"_guid;

// One paragraph of a text object.
struct IKVXParagraph : ICloneable<IKVXParagraph> {
  static constexpr IID iid = "{0ABE7D2C-0D72-4FF1-ABCF-4D542DC1275B}"_guid;

  // The indents and the line spacing. Created by the first get.
  virtual HRESULT get_IndentAndSpacingFormat(IKVXIndentAndSpacingFormat** value) = 0;
  virtual HRESULT put_IndentAndSpacingFormat(IKVXIndentAndSpacingFormat* value) = 0;
  // The runs of text, the fields and the tabs. Created by the first get.
  virtual HRESULT get_ParagraphElements(IKVXParagraphElements** value) = 0;
  virtual HRESULT put_ParagraphElements(IKVXParagraphElements* value) = 0;
  // Where the tabs move to. Created by the first get.
  virtual HRESULT get_TabStops(IKVXTabStops** value) = 0;
  virtual HRESULT put_TabStops(IKVXTabStops* value) = 0;
  // The horizontal alignment; left at first.
  virtual HRESULT get_Alignment(KvAlignmentEnum* value) = 0;
  virtual HRESULT put_Alignment(KvAlignmentEnum value) = 0;
  // The direction of the text.
  virtual HRESULT get_ReadingOrder(KvReadingOrderEnum* value) = 0;
  virtual HRESULT put_ReadingOrder(KvReadingOrderEnum value) = 0;
  // The get gives the first element's, and the put gives each element a clone. The paragraph's own shows only while
  // there is no first element, and is neither copied, compared nor saved.
  virtual HRESULT get_FontColor(IKVXFontColor** value) = 0;
  virtual HRESULT put_FontColor(IKVXFontColor* value) = 0;
};

inline constexpr CLSID CLSID_Paragraphs = "{D21B359C-155F-45D9-A08F-583FECDB7739}"_guid;

// The paragraphs of a text object, from top to bottom.
struct IKVXParagraphs : ICollection<IKVXParagraphs, IKVXParagraph> {
  static constexpr IID iid = "{A3B16079-C3D1-4BF1-8F86-09B9F1BEAD4C}"_guid;
};

}  // namespace tavrin
