#pragma once

#include "tavrin/siblings/fields.h"

namespace tavrin {

inline constexpr CLSID CLSID_FilterItem = "{A5A046FC-AA21-4765-A37B-0F89C27BB6B7}"_guid;
inline constexpr CLSID CLSID_FieldFilterItem = "{48769E5F-8CE3-48AE-A6F6-D98538ED5FC5}"_guid;
inline constexpr CLSID CLSID_FilterItems = "{80A654B5-840B-4143-B851-E8BE269EE185}"_guid;
inline constexpr CLSID CLSID_Filter = "{499537DD-6C22-42BB-9FEF-2F9D52141D9F}"_guid;
inline constexpr CLSID CLSID_Filters = "{6C4AEC51-DBA8-4AF3-9469-B6C9BF718FAE}"_guid;

// One piece of a condition. The class FilterItem is this and no more, and serves for "and", "or" and brackets.
struct IKVXFilterItem : ICloneable<IKVXFilterItem> {
  static constexpr IID iid = "{869681C8-3D4F-44B3-A2EE-3127550259AE}"_guid;

  virtual HRESULT get_Text(BSTR* value) = 0;
  virtual HRESULT put_Text(BSTR value) = 0;
};

// A test of one field; its text is the test, as in "> 100".
struct IKVXFieldFilterItem : IKVXFilterItem {
  static constexpr IID iid = "{CCDEB81D-08E0-4ECB-905C-2DDD3BF050E0}"_guid;

  virtual HRESULT get_Field(IKVXField** value) = 0;
  virtual HRESULT put_Field(IKVXField* value) = 0;
};

struct IKVXFilterItems : ICollection<IKVXFilterItems, IKVXFilterItem> {
  static constexpr IID iid = "{CBBA8A9D-E964-4508-B5F8-86284D24B738}"_guid;
};

// A condition that selects records or groups.
struct IKVXFilter : ICloneable<IKVXFilter> {
  static constexpr IID iid = "{DFBDB612-998A-4D24-8EAB-759DE8AC078C}"_guid;

  virtual HRESULT get_Name(BSTR* value) = 0;
  virtual HRESULT put_Name(BSTR value) = 0;
  // The condition piece by piece. Never null.
  virtual HRESULT get_Items(IKVXFilterItems** value) = 0;
  virtual HRESULT put_Items(IKVXFilterItems* value) = 0;
  // The condition as a formula.
  virtual HRESULT get_Text(BSTR* value) = 0;
  virtual HRESULT put_Text(BSTR value) = 0;
};

struct IKVXFilters : ICollection<IKVXFilters, IKVXFilter> {
  static constexpr IID iid = "{B0F92E24-24EB-4C58-907E-D4A39F41EA6A}"_guid;
};

}  // namespace tavrin
