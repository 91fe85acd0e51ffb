#pragma once

#include "tavrin/model/requests/request_context.h"

namespace tavrin {

inline constexpr CLSID CLSID_PageRequestContext = "{32EC83DC-AEAA-4A45-BE49-7AD42674FF07}"_guid;

// Asks for one page of a report.
struct IKVXPageRequestContext : IDispatch {
  static constexpr IID iid = "{D0898F05-8908-11D4-9C4A-00A0C9A41661}"_guid;

  // The report instance that is meant, and its state.
  virtual HRESULT get_RequestContext(IKVXRequestContext** value) = 0;
  virtual HRESULT put_RequestContext(IKVXRequestContext* value) = 0;
  // The page that is wanted; 1 at first.
  virtual HRESULT get_PageNumber(LONG* value) = 0;
  virtual HRESULT put_PageNumber(LONG value) = 0;

  virtual HRESULT Clone(VARIANT_BOOL deepClone, IKVXPageRequestContext** clone) = 0;
  virtual HRESULT CopyTo(IKVXPageRequestContext* other, VARIANT_BOOL deepCopy) = 0;
  virtual HRESULT Equals(IKVXPageRequestContext* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT get_ClassName(BSTR* name) = 0;

  // Whether the viewer accepts a page that is not complete yet.
  virtual HRESULT get_AllowIncompletePage(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_AllowIncompletePage(VARIANT_BOOL value) = 0;
  // Whether it accepts a page count that is not final yet.
  virtual HRESULT get_AllowIncompletePageCount(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_AllowIncompletePageCount(VARIANT_BOOL value) = 0;
};

}  // namespace tavrin
