#pragma once

#include "tavrin/model/requests/totaller_node_id.h"

namespace tavrin {

inline constexpr CLSID CLSID_SubreportRequestContext = "{19B29567-B896-42C1-8E29-3630DA2B3A26}"_guid;

// Identifies the instance of a subreport on which the user drills down.
struct IKVXSubreportRequestContext : IDispatch {
  static constexpr IID iid = "{5DD790A1-F3D8-4416-B14D-BC7A147E6BFA}"_guid;

  // The name of the subreport.
  virtual HRESULT get_SubreportName(BSTR* value) = 0;
  virtual HRESULT put_SubreportName(BSTR value) = 0;
  // The page of the containing report on which it appears; 1 at first.
  virtual HRESULT get_PageNumber(LONG* value) = 0;
  virtual HRESULT put_PageNumber(LONG value) = 0;
  // Its position on that page.
  virtual HRESULT get_XPosition(LONG* value) = 0;
  virtual HRESULT put_XPosition(LONG value) = 0;
  virtual HRESULT get_YPosition(LONG* value) = 0;
  virtual HRESULT put_YPosition(LONG value) = 0;
  // The node of the group tree in which it was drilled.
  virtual HRESULT get_TotallerNodeID(IKVXTotallerNodeID** value) = 0;
  virtual HRESULT put_TotallerNodeID(IKVXTotallerNodeID* value) = 0;

  virtual HRESULT Clone(VARIANT_BOOL deepClone, IKVXSubreportRequestContext** clone) = 0;
  virtual HRESULT CopyTo(IKVXSubreportRequestContext* other, VARIANT_BOOL deepCopy) = 0;
  virtual HRESULT Equals(IKVXSubreportRequestContext* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT get_ClassName(BSTR* name) = 0;
};

}  // namespace tavrin
