#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

inline constexpr CLSID CLSID_CrossTabStyle = "{8141B93B-E52A-44B0-A084-669966806BD7}"_guid;

// How the grid of a cross-tab looks. Every flag is off at first.
struct IKVXCrossTabStyle : ICloneable<IKVXCrossTabStyle> {
  static constexpr IID iid = "{7162BE69-CFA3-4D4A-B4BE-AA7E366D9812}"_guid;

  // Whether lines are drawn between the cells.
  virtual HRESULT get_EnableShowGrid(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableShowGrid(VARIANT_BOOL value) = 0;
  // Whether the cells have margins.
  virtual HRESULT get_EnableShowCellMargins(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableShowCellMargins(VARIANT_BOOL value) = 0;
  // Whether rows, and columns, without data are left out.
  virtual HRESULT get_EnableSuppressEmptyRows(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableSuppressEmptyRows(VARIANT_BOOL value) = 0;
  virtual HRESULT get_EnableSuppressEmptyColumns(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableSuppressEmptyColumns(VARIANT_BOOL value) = 0;
  // Whether a column is kept on one page.
  virtual HRESULT get_EnableKeepColumnsTogether(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableKeepColumnsTogether(VARIANT_BOOL value) = 0;
  // Whether the grand totals are left out.
  virtual HRESULT get_EnableSuppressRowGrandTotals(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableSuppressRowGrandTotals(VARIANT_BOOL value) = 0;
  virtual HRESULT get_EnableSuppressColumnGrandTotals(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableSuppressColumnGrandTotals(VARIANT_BOOL value) = 0;
  // The colours of the grand totals; black at first.
  virtual HRESULT get_RowGrandTotalColor(OLE_COLOR* value) = 0;
  virtual HRESULT put_RowGrandTotalColor(OLE_COLOR value) = 0;
  virtual HRESULT get_ColumnGrandTotalColor(OLE_COLOR* value) = 0;
  virtual HRESULT put_ColumnGrandTotalColor(OLE_COLOR value) = 0;
  // Whether the row labels are repeated on each page.
  virtual HRESULT get_EnableRepeatRowLabels(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableRepeatRowLabels(VARIANT_BOOL value) = 0;
};

}  // namespace tavrin
