#pragma once

#include "tavrin/model/requests/request_context.h"
#include "tavrin/siblings/group_path.h"

namespace tavrin {

inline constexpr CLSID CLSID_TotallerRequestContext = "{F7654D51-DCA0-4AA5-BFEA-65EA3D8B5996}"_guid;

// Asks for a part of the group tree (the totaller).
struct IKVXTotallerRequestContext : IDispatch {
  static constexpr IID iid = "{D0898EFF-8908-11D4-9C4A-00A0C9A41661}"_guid;

  // The report instance that is meant, and its state.
  virtual HRESULT get_RequestContext(IKVXRequestContext** value) = 0;
  virtual HRESULT put_RequestContext(IKVXRequestContext* value) = 0;
  // The child of the root at which the listing starts.
  virtual HRESULT get_StartingChildNumber(LONG* value) = 0;
  virtual HRESULT put_StartingChildNumber(LONG value) = 0;
  // How many levels below the root are wanted.
  virtual HRESULT get_NumberLevelsPastRoot(LONG* value) = 0;
  virtual HRESULT put_NumberLevelsPastRoot(LONG value) = 0;
  // The largest numbers of nodes wanted, as a value of any type. Copied and compared, but never saved.
  virtual HRESULT get_MaxNodeCounts(VARIANT* value) = 0;
  virtual HRESULT put_MaxNodeCounts(VARIANT value) = 0;
  // The group from which the tree is taken.
  virtual HRESULT get_RootGroupPath(IKVXGroupPath** value) = 0;
  virtual HRESULT put_RootGroupPath(IKVXGroupPath* value) = 0;

  virtual HRESULT Clone(VARIANT_BOOL deepClone, IKVXTotallerRequestContext** clone) = 0;
  virtual HRESULT CopyTo(IKVXTotallerRequestContext* other, VARIANT_BOOL deepCopy) = 0;
  virtual HRESULT Equals(IKVXTotallerRequestContext* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT get_ClassName(BSTR* name) = 0;
};

}  // namespace tavrin
