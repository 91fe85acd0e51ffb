#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

inline constexpr CLSID CLSID_ReportPartFetchOptions = "{A7F9DE79-A7E1-4B08-8701-A2A2EE86DACC}"_guid;

// How the server is to page through the report parts that a request names.
struct IKVXReportPartFetchOptions : IDispatch {
  static constexpr IID iid = "{81B9BBF7-876D-49E9-987D-36136EF92367}"_guid;

  // The data context that marks the place; empty at first.
  virtual HRESULT get_BookmarkDataContext(BSTR* value) = 0;
  virtual HRESULT put_BookmarkDataContext(BSTR value) = 0;
  // Whether the search goes forward; false at first.
  virtual HRESULT get_IsSearchForward(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_IsSearchForward(VARIANT_BOOL value) = 0;
  // The page that is wanted; 0 at first.
  virtual HRESULT get_PageNumber(LONG* value) = 0;
  virtual HRESULT put_PageNumber(LONG value) = 0;
  // The size of a page.
  virtual HRESULT get_PageSize(LONG* value) = 0;
  virtual HRESULT put_PageSize(LONG value) = 0;

  virtual HRESULT Clone(VARIANT_BOOL deepClone, IKVXReportPartFetchOptions** clone) = 0;
  virtual HRESULT CopyTo(IKVXReportPartFetchOptions* other, VARIANT_BOOL deepCopy) = 0;
  virtual HRESULT Equals(IKVXReportPartFetchOptions* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT get_ClassName(BSTR* name) = 0;
};

}  // namespace tavrin
