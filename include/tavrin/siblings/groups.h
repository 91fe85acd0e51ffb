#pragma once

#include "tavrin/siblings/filter.h"

namespace tavrin {

inline constexpr CLSID CLSID_GroupOptions = "{DBDFD772-0068-4BB4-92FD-C722AD0FC738}"_guid;
inline constexpr CLSID CLSID_NamedGroupOptions = "{1FFFDFD3-AA21-4D0F-AE29-BB09D8127B5F}"_guid;
inline constexpr CLSID CLSID_Group = "{847F6FCB-383E-4CCB-AB18-58ADBACC7A64}"_guid;
inline constexpr CLSID CLSID_Groups = "{3C12ADB2-A85A-468C-8D51-AA8B8CD395CC}"_guid;
inline constexpr CLSID CLSID_Sort = "{ABFA6EA5-70B5-41EE-8BA2-CA5000932035}"_guid;
inline constexpr CLSID CLSID_Sorts = "{06D47C69-EB66-4EF5-8C37-D650291E7365}"_guid;

// How groups are formed. The class GroupOptions forms one for each value.
struct IKVXGroupOptions : ICloneable<IKVXGroupOptions> {
  static constexpr IID iid = "{DF85BC63-F2D9-4EFA-8FFF-ED19594730BE}"_guid;

  virtual HRESULT get_SortDirection(KvSortDirectionEnum* value) = 0;
  virtual HRESULT put_SortDirection(KvSortDirectionEnum value) = 0;
};

// Forms groups by conditions.
struct IKVXNamedGroupOptions : IKVXGroupOptions {
  static constexpr IID iid = "{036D1CB5-0FB8-4439-9F9A-39F070BFC3FC}"_guid;

  // One for each group, named as the group is. Never null.
  virtual HRESULT get_Filters(IKVXFilters** value) = 0;
  virtual HRESULT put_Filters(IKVXFilters* value) = 0;
};

// Gathers the records by a field.
struct IKVXGroup : ICloneable<IKVXGroup> {
  static constexpr IID iid = "{B2BC5240-FFBF-42C8-A4A1-A093CD9AA04F}"_guid;

  virtual HRESULT get_Field(IKVXField** value) = 0;
  virtual HRESULT put_Field(IKVXField* value) = 0;
  // Null at first.
  virtual HRESULT get_Options(IKVXGroupOptions** value) = 0;
  virtual HRESULT put_Options(IKVXGroupOptions* value) = 0;
};

struct IKVXGroups : ICollection<IKVXGroups, IKVXGroup> {
  static constexpr IID iid = "{2F36A773-A853-4A32-A794-11D59E4FA046}"_guid;
};

// Orders the records by a field.
struct IKVXSort : ICloneable<IKVXSort> {
  static constexpr IID iid = "{03A31D3A-B6C7-4129-A80C-461B9F30080E}"_guid;

  virtual HRESULT get_Field(IKVXField** value) = 0;
  virtual HRESULT put_Field(IKVXField* value) = 0;
  virtual HRESULT get_Direction(KvSortDirectionEnum* value) = 0;
  virtual HRESULT put_Direction(KvSortDirectionEnum value) = 0;
};

struct IKVXSorts : ICollection<IKVXSorts, IKVXSort> {
  static constexpr IID iid = "{B012BA82-1141-44D0-839D-E14FDC267669}"_guid;
};

}  // namespace tavrin
