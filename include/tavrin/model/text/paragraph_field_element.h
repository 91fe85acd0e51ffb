#pragma once

#include "tavrin/model/formats/field_format.h"
#include "tavrin/model/text/paragraph_element.h"

namespace tavrin {

inline constexpr CLSID CLSID_ParagraphFieldElement = "{AA65AC40-F102-45E5-B732-D2A5298BCC89}"_guid;

// Stands for the value of a field inside a paragraph.
struct IKVXParagraphFieldElement : IKVXParagraphElement {
  static constexpr IID iid = "{F9BB1774-36C9-41F6-BFBF-E8D71059F2EF}"_guid;

  // The field in formula form, such as "{Orders.Amount}".
  virtual HRESULT get_DataSource(BSTR* value) = 0;
  virtual HRESULT put_DataSource(BSTR value) = 0;
  // How each type of value is shown. Created by the first get.
  virtual HRESULT get_FieldFormat(IKVXFieldFormat** value) = 0;
  virtual HRESULT put_FieldFormat(IKVXFieldFormat* value) = 0;
};

}  // namespace tavrin
