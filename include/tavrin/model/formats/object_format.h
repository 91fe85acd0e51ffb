#pragma once

#include "tavrin/model/formats/condition_formulas.h"

namespace tavrin {

enum KvAlignmentEnum : LONG {
  kvAlignmentDefault = 0,
  kvAlignmentLeft = 1,
  kvAlignmentHorizontalCenter = 2,
  kvAlignmentRight = 3,
  kvAlignmentJustified = 4,
  kvAlignmentDecimal = 5,  // For tab stops only.
};

enum KvHyperlinkTypeEnum : LONG {
  kvHyperlinkTypeWebsite = 0,
  kvHyperlinkTypeEmail = 1,
  kvHyperlinkTypeHtml = 2,  // A file.
  kvHyperlinkTypeKorvelReport = 3,
  kvHyperlinkTypeWebsiteFieldValue = 4,
  kvHyperlinkTypeEmailFieldValue = 5,
  kvHyperlinkTypeUndefined = 6,  // No hyperlink.
  kvHyperlinkTypeDrilldown = 7,
  kvHyperlinkTypeReportObject = 8,
};

enum KvTextRotationAngleEnum : LONG {
  kvRotationAngleRotate0 = 0,
  kvRotationAngleRotate90 = 1,
  kvRotationAngleRotate270 = 2,
};

inline constexpr CLSID CLSID_ObjectFormat = "{B7A5C7DF-99DC-4176-872D-8CFB755038B4}"_guid;

// The layout and behaviour settings that every report object has.
struct IKVXObjectFormat : ICloneable<IKVXObjectFormat> {
  static constexpr IID iid = "{5DAF0805-DA5F-47E5-B397-E4544F4345B3}"_guid;

  // Whether the object is left out of the report.
  virtual HRESULT get_EnableSuppress(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableSuppress(VARIANT_BOOL value) = 0;
  // Whether the object is kept on one page; true at first.
  virtual HRESULT get_EnableKeepTogether(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableKeepTogether(VARIANT_BOOL value) = 0;
  // Whether the border is closed where a page break splits the object; true at first.
  virtual HRESULT get_EnableCloseAtPageBreak(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableCloseAtPageBreak(VARIANT_BOOL value) = 0;
  // How the content is aligned within the object.
  virtual HRESULT get_HorizontalAlignment(KvAlignmentEnum* value) = 0;
  virtual HRESULT put_HorizontalAlignment(KvAlignmentEnum value) = 0;
  // Whether the frame grows downwards to fit the content.
  virtual HRESULT get_EnableCanGrow(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableCanGrow(VARIANT_BOOL value) = 0;
  // The text that a viewer shows when the pointer rests on the object.
  virtual HRESULT get_ToolTipText(BSTR* value) = 0;
  virtual HRESULT put_ToolTipText(BSTR value) = 0;
  // The class by which a style sheet selects the object.
  virtual HRESULT get_CssClass(BSTR* value) = 0;
  virtual HRESULT put_CssClass(BSTR value) = 0;
  // The kind of the hyperlink, and its address or content.
  virtual HRESULT get_HyperlinkType(KvHyperlinkTypeEnum* value) = 0;
  virtual HRESULT put_HyperlinkType(KvHyperlinkTypeEnum value) = 0;
  virtual HRESULT get_HyperlinkText(BSTR* value) = 0;
  virtual HRESULT put_HyperlinkText(BSTR value) = 0;
  // How far the text is turned.
  virtual HRESULT get_TextRotationAngle(KvTextRotationAngleEnum* value) = 0;
  virtual HRESULT put_TextRotationAngle(KvTextRotationAngleEnum value) = 0;
  // Formulas that override the above for each record. Created by the first get.
  virtual HRESULT get_ConditionFormulas(IKVXObjectFormatConditionFormulas** value) = 0;
  virtual HRESULT put_ConditionFormulas(IKVXObjectFormatConditionFormulas* value) = 0;
};

}  // namespace tavrin
