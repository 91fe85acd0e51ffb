#pragma once

#include "tavrin/framework/cloneable.h"
#include "tavrin/siblings/enumerations.h"

namespace tavrin {

inline constexpr CLSID CLSID_SortInfo = "{94B40C5C-86A8-4E25-BB9A-5E74194A2B3F}"_guid;
inline constexpr CLSID CLSID_SortInfos = "{3F62AE5D-3042-4D61-B973-E394CF10DB58}"_guid;

// One sort that the user has applied in a viewer.
struct IKVXSortInfo : IDispatch {
  static constexpr IID iid = "{8DA6F689-2A3D-43EC-89B0-96CE8E8A81CF}"_guid;

  // The group to which it applies.
  virtual HRESULT get_GroupNumber(LONG* value) = 0;
  virtual HRESULT put_GroupNumber(LONG value) = 0;
  // The field that is sorted on.
  virtual HRESULT get_SortFieldName(BSTR* value) = 0;
  virtual HRESULT put_SortFieldName(BSTR value) = 0;
  // Ascending at first.
  virtual HRESULT get_SortDirection(KvSortDirectionEnum* value) = 0;
  virtual HRESULT put_SortDirection(KvSortDirectionEnum value) = 0;

  virtual HRESULT Clone(VARIANT_BOOL deepClone, IKVXSortInfo** clone) = 0;
  virtual HRESULT CopyTo(IKVXSortInfo* other, VARIANT_BOOL deepCopy) = 0;
  virtual HRESULT Equals(IKVXSortInfo* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT get_ClassName(BSTR* name) = 0;
};

// The slot of IKVXSortInfos that stands before those of every collection.
struct SortInfosMembers : IDispatch {
  // The position of the first sort of this group, or -1; S_OK either way. A null `index` gives E_INVALIDARG.
  virtual HRESULT Find(LONG groupNumber, LONG* index) = 0;
};

struct IKVXSortInfos : ICollection<IKVXSortInfos, IKVXSortInfo, LONG, SortInfosMembers> {
  static constexpr IID iid = "{8DA6FA89-2AAD-43AC-A9B0-9ACE8E8A8ACF}"_guid;
};

}  // namespace tavrin
