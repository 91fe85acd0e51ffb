#pragma once

#include "tavrin/siblings/group_path.h"

namespace tavrin {

inline constexpr CLSID CLSID_TotallerNodeID = "{686D63C7-BD64-4DED-AFF1-131D108BBF1B}"_guid;

// Names one node of the group tree (the totaller) of a report or subreport.
struct IKVXTotallerNodeID : IDispatch {
  static constexpr IID iid = "{D0898EF9-8908-11D4-9C4A-00A0C9A41661}"_guid;

  // The group's place in the tree.
  virtual HRESULT get_GroupPath(IKVXGroupPath** value) = 0;
  virtual HRESULT put_GroupPath(IKVXGroupPath* value) = 0;
  // The group's name as text.
  virtual HRESULT get_GroupName(BSTR* value) = 0;
  virtual HRESULT put_GroupName(BSTR value) = 0;
  // The way to the group, by names.
  virtual HRESULT get_GroupNamePath(BSTR* value) = 0;
  virtual HRESULT put_GroupNamePath(BSTR value) = 0;

  virtual HRESULT Clone(VARIANT_BOOL deepClone, IKVXTotallerNodeID** clone) = 0;
  virtual HRESULT CopyTo(IKVXTotallerNodeID* other, VARIANT_BOOL deepCopy) = 0;
  virtual HRESULT Equals(IKVXTotallerNodeID* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT get_ClassName(BSTR* name) = 0;
};

}  // namespace tavrin
