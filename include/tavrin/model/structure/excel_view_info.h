#pragma once

#include "tavrin/siblings/fields.h"
#include "tavrin/siblings/filter.h"
#include "tavrin/siblings/group_path.h"

namespace tavrin {

inline constexpr CLSID CLSID_ExcelViewInfo = "{43856B31-2B3D-4DDE-A0B4-FF834CAA7203}"_guid;

// One view of report data in a spreadsheet. It creates none of the objects that it holds.
struct IKVXExcelViewInfo : ICloneable<IKVXExcelViewInfo> {
  static constexpr IID iid = "{9E8C144C-AF67-41E1-B6E3-7106037BC222}"_guid;

  // The group of the report that the view shows.
  virtual HRESULT get_GroupPath(IKVXGroupPath** value) = 0;
  virtual HRESULT put_GroupPath(IKVXGroupPath* value) = 0;
  // Whether the data is linked.
  virtual HRESULT get_LinkedData(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_LinkedData(VARIANT_BOOL value) = 0;
  // Whether it is the selected data.
  virtual HRESULT get_SelectedData(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_SelectedData(VARIANT_BOOL value) = 0;
  // Whether the view is out of date; true at first.
  virtual HRESULT get_Dirty(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_Dirty(VARIANT_BOOL value) = 0;
  // Puts the next three at once.
  virtual HRESULT SetDestination(BSTR sheet, BSTR table, BSTR range) = 0;
  // Where the view stands in the spreadsheet.
  virtual HRESULT get_DestinationSheet(BSTR* value) = 0;
  virtual HRESULT put_DestinationSheet(BSTR value) = 0;
  virtual HRESULT get_DestinationTable(BSTR* value) = 0;
  virtual HRESULT put_DestinationTable(BSTR value) = 0;
  virtual HRESULT get_DestinationRange(BSTR* value) = 0;
  virtual HRESULT put_DestinationRange(BSTR value) = 0;
  // What selects the view's records.
  virtual HRESULT get_SearchFilter(IKVXFilter** value) = 0;
  virtual HRESULT put_SearchFilter(IKVXFilter* value) = 0;
  virtual HRESULT get_SearchFields(IKVXFields** value) = 0;
  virtual HRESULT put_SearchFields(IKVXFields* value) = 0;
};

inline constexpr CLSID CLSID_ExcelViewInfos = "{0449EFCC-DD36-431F-B2D0-5F62B1C8BCD2}"_guid;

struct IKVXExcelViewInfos : ICollection<IKVXExcelViewInfos, IKVXExcelViewInfo> {
  static constexpr IID iid = "{1B972F4E-0D7E-48E2-AAFE-C25D06A982C9}"_guid;
};

}  // namespace tavrin
