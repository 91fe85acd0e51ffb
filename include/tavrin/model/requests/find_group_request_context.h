#pragma once

#include "tavrin/model/requests/request_context.h"
#include "tavrin/siblings/group_path.h"

namespace tavrin {

inline constexpr CLSID CLSID_FindGroupRequestContext = "{67D4BDAE-CC42-4155-A90D-B80234F1D809}"_guid;

// Asks the server to find a group in a report.
struct IKVXFindGroupRequestContext : IDispatch {
  static constexpr IID iid = "{D0898F1A-8908-11D4-9C4A-00A0C9A41661}"_guid;

  // The report instance that is meant, and its state.
  virtual HRESULT get_RequestContext(IKVXRequestContext** value) = 0;
  virtual HRESULT put_RequestContext(IKVXRequestContext* value) = 0;
  // The group's place in the group tree.
  virtual HRESULT get_GroupPath(IKVXGroupPath** value) = 0;
  virtual HRESULT put_GroupPath(IKVXGroupPath* value) = 0;

  virtual HRESULT Clone(VARIANT_BOOL deepClone, IKVXFindGroupRequestContext** clone) = 0;
  virtual HRESULT CopyTo(IKVXFindGroupRequestContext* other, VARIANT_BOOL deepCopy) = 0;
  virtual HRESULT Equals(IKVXFindGroupRequestContext* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT get_ClassName(BSTR* name) = 0;
};

}  // namespace tavrin
