#pragma once

#include "tavrin/model/requests/page_request_context.h"

namespace tavrin {

inline constexpr CLSID CLSID_DrillDownRequestContext = "{D9FDCDDC-D771-4839-9DD0-2D0FF58344A6}"_guid;

// Asks for the view that results from drilling down at a point of a page.
struct IKVXDrillDownRequestContext : IDispatch {
  static constexpr IID iid = "{D0898F14-8908-11D4-9C4A-00A0C9A41661}"_guid;

  // The page on which the user clicked.
  virtual HRESULT get_PageRequestContext(IKVXPageRequestContext** value) = 0;
  virtual HRESULT put_PageRequestContext(IKVXPageRequestContext* value) = 0;
  // The point on that page.
  virtual HRESULT get_XPosition(LONG* value) = 0;
  virtual HRESULT put_XPosition(LONG value) = 0;
  virtual HRESULT get_YPosition(LONG* value) = 0;
  virtual HRESULT put_YPosition(LONG value) = 0;

  virtual HRESULT Clone(VARIANT_BOOL deepClone, IKVXDrillDownRequestContext** clone) = 0;
  virtual HRESULT CopyTo(IKVXDrillDownRequestContext* other, VARIANT_BOOL deepCopy) = 0;
  virtual HRESULT Equals(IKVXDrillDownRequestContext* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT get_ClassName(BSTR* name) = 0;
};

}  // namespace tavrin
