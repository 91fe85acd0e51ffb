#pragma once

#include "tavrin/model/formats/condition_formulas.h"
#include "tavrin/model/structure/paper_orientation.h"

namespace tavrin {

inline constexpr CLSID CLSID_SectionFormat = "{10BD0084-462D-4C92-83E2-2F3D2D5FE31C}"_guid;

// The paging, visibility and background of one section.
struct IKVXSectionFormat : ICloneable<IKVXSectionFormat> {
  static constexpr IID iid = "{65127884-C67B-4355-9879-7AD5C9D2F721}"_guid;

  // Whether the section is left out.
  virtual HRESULT get_EnableSuppress(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableSuppress(VARIANT_BOOL value) = 0;
  // Whether the section is printed at the bottom of the page.
  virtual HRESULT get_EnablePrintAtBottomOfPage(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnablePrintAtBottomOfPage(VARIANT_BOOL value) = 0;
  // Whether a new page starts after the section, and before it.
  virtual HRESULT get_EnableNewPageAfter(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableNewPageAfter(VARIANT_BOOL value) = 0;
  virtual HRESULT get_EnableNewPageBefore(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableNewPageBefore(VARIANT_BOOL value) = 0;
  // Whether the section is printed on one page; true at first.
  virtual HRESULT get_EnableKeepTogether(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableKeepTogether(VARIANT_BOOL value) = 0;
  // Whether the section is left out when it is blank.
  virtual HRESULT get_EnableSuppressIfBlank(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableSuppressIfBlank(VARIANT_BOOL value) = 0;
  // Whether page numbers start again at 1 after the section.
  virtual HRESULT get_EnableResetPageNumberAfter(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableResetPageNumberAfter(VARIANT_BOOL value) = 0;
  // Whether the following sections are printed over this one.
  virtual HRESULT get_EnableUnderlaySection(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableUnderlaySection(VARIANT_BOOL value) = 0;
  // The section's class in a style sheet.
  virtual HRESULT get_CssClass(BSTR* value) = 0;
  virtual HRESULT put_CssClass(BSTR value) = 0;
  // The colour behind the section's objects; 0xFFFFFFFF at first.
  virtual HRESULT get_BackgroundColor(OLE_COLOR* value) = 0;
  virtual HRESULT put_BackgroundColor(OLE_COLOR value) = 0;
  // Formulas that override the other properties for each record. Created by the first get.
  virtual HRESULT get_ConditionFormulas(IKVXSectionAreaFormatConditionFormulas** value) = 0;
  virtual HRESULT put_ConditionFormulas(IKVXSectionAreaFormatConditionFormulas* value) = 0;
  // The orientation of the section's pages.
  virtual HRESULT get_PageOrientation(KvPaperOrientationEnum* value) = 0;
  virtual HRESULT put_PageOrientation(KvPaperOrientationEnum value) = 0;
};

}  // namespace tavrin
