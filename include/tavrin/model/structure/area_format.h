#pragma once

#include "tavrin/model/formats/condition_formulas.h"

namespace tavrin {

inline constexpr CLSID CLSID_AreaFormat = "{38374FD1-E7A3-4996-B5BD-144801CFF4FC}"_guid;

// The paging and visibility of a whole area.
struct IKVXAreaFormat : ICloneable<IKVXAreaFormat> {
  static constexpr IID iid = "{653F7B31-BB06-4B5F-9B3E-1F3FDB0F63D7}"_guid;

  // Whether the area is hidden, but available for drill-down.
  virtual HRESULT get_EnableHideForDrillDown(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableHideForDrillDown(VARIANT_BOOL value) = 0;
  // Whether the area is left out; true at first.
  virtual HRESULT get_EnableSuppress(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableSuppress(VARIANT_BOOL value) = 0;
  // Whether a new page starts after the area, and before it.
  virtual HRESULT get_EnableNewPageAfter(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableNewPageAfter(VARIANT_BOOL value) = 0;
  virtual HRESULT get_EnableNewPageBefore(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableNewPageBefore(VARIANT_BOOL value) = 0;
  // Whether the area is printed on one page.
  virtual HRESULT get_EnableKeepTogether(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableKeepTogether(VARIANT_BOOL value) = 0;
  // Whether the area is printed at the bottom of the page.
  virtual HRESULT get_EnablePrintAtBottomOfPage(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnablePrintAtBottomOfPage(VARIANT_BOOL value) = 0;
  // Whether page numbers start again at 1 after the area.
  virtual HRESULT get_EnableResetPageNumberAfter(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableResetPageNumberAfter(VARIANT_BOOL value) = 0;
  // Formulas that override the other properties for each record. Created by the first get.
  virtual HRESULT get_ConditionFormulas(IKVXSectionAreaFormatConditionFormulas** value) = 0;
  virtual HRESULT put_ConditionFormulas(IKVXSectionAreaFormatConditionFormulas* value) = 0;
  // The number of records shown on a page.
  virtual HRESULT get_VisibleRecordNumberPerPage(LONG* value) = 0;
  virtual HRESULT put_VisibleRecordNumberPerPage(LONG value) = 0;
  // Whether the page footer follows the last section at once.
  virtual HRESULT get_EnableClampPageFooter(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableClampPageFooter(VARIANT_BOOL value) = 0;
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

inline constexpr CLSID CLSID_GroupAreaFormat = "{FE72F2D2-7B71-47A5-B5C8-E52567AD501D}"_guid;

// The format of a group's area, which a host must put there itself. It never equals a plain format and cannot be
// copied onto one, while a plain format copies onto it and compares with it as far as its own properties go.
struct IKVXGroupAreaFormat : IKVXAreaFormat {
  static constexpr IID iid = "{F8BADE27-5366-4CCE-AE99-2447A1D73A0D}"_guid;

  // Whether the group's header is printed again on each page.
  virtual HRESULT get_EnableRepeatGroupHeader(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableRepeatGroupHeader(VARIANT_BOOL value) = 0;
  // Whether the whole group is printed on one page.
  virtual HRESULT get_EnableKeepGroupTogether(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableKeepGroupTogether(VARIANT_BOOL value) = 0;
  // The number of groups shown on a page.
  virtual HRESULT get_VisibleGroupNumberPerPage(LONG* value) = 0;
  virtual HRESULT put_VisibleGroupNumberPerPage(LONG value) = 0;
};

}  // namespace tavrin
