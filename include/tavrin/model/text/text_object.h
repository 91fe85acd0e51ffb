#pragma once

#include "tavrin/model/objects/report_object.h"
#include "tavrin/model/text/paragraph.h"
#include "tavrin/model/text/text_object_format.h"

namespace tavrin {

inline constexpr CLSID CLSID_TextObject = "{7DB68DAE-55FC-4C37-9839-F26BC6C29D3D}"_guid;

// Shows paragraphs of formatted text with embedded fields. Its own FontColor and ReadingOrder show only while there is
// no first paragraph, and are neither copied, compared nor saved.
struct IKVXTextObject : IKVXReportObject {
  static constexpr IID iid = "{7D210F7F-255C-4D84-8C3C-77919E8A566F}"_guid;

  // The get gives the first paragraph's, and the put gives each paragraph a clone.
  virtual HRESULT get_FontColor(IKVXFontColor** value) = 0;
  virtual HRESULT put_FontColor(IKVXFontColor* value) = 0;
  // The content. Created by the first get.
  virtual HRESULT get_Paragraphs(IKVXParagraphs** value) = 0;
  virtual HRESULT put_Paragraphs(IKVXParagraphs* value) = 0;
  // The most lines that the text may take; unchecked.
  virtual HRESULT get_MaxNumberOfLines(LONG* value) = 0;
  virtual HRESULT put_MaxNumberOfLines(LONG value) = 0;
  // The get gives the first paragraph's, and the put sets every paragraph's.
  virtual HRESULT get_ReadingOrder(KvReadingOrderEnum* value) = 0;
  virtual HRESULT put_ReadingOrder(KvReadingOrderEnum value) = 0;
  // The Text of each text element and the DataSource of each field element, with a line feed between paragraphs. A tab
  // adds nothing. Never null.
  virtual HRESULT get_Text(BSTR* value) = 0;
  // What is suppressed. Created by the first get.
  virtual HRESULT get_TextObjectFormat(IKVXTextObjectFormat** value) = 0;
  virtual HRESULT put_TextObjectFormat(IKVXTextObjectFormat* value) = 0;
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
