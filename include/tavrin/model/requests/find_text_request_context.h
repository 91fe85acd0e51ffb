#pragma once

#include "tavrin/model/requests/page_request_context.h"

namespace tavrin {

enum KvSearchModeEnum : LONG {
  kvSearchModeForward = 0,
  kvSearchModeBackward = 1,
};

inline constexpr CLSID CLSID_FindTextRequestContext = "{34F656C0-4C23-427C-AE54-DE01B0DDA759}"_guid;

// Asks the server to find a text in a report.
struct IKVXFindTextRequestContext : IDispatch {
  static constexpr IID iid = "{D0898F17-8908-11D4-9C4A-00A0C9A41661}"_guid;

  // The page on which the search starts.
  virtual HRESULT get_PageRequestContext(IKVXPageRequestContext** value) = 0;
  virtual HRESULT put_PageRequestContext(IKVXPageRequestContext* value) = 0;
  // The text to find.
  virtual HRESULT get_Text(BSTR* value) = 0;
  virtual HRESULT put_Text(BSTR value) = 0;
  // Which way the search goes from that page.
  virtual HRESULT get_SearchDirection(KvSearchModeEnum* value) = 0;
  virtual HRESULT put_SearchDirection(KvSearchModeEnum value) = 0;

  virtual HRESULT Clone(VARIANT_BOOL deepClone, IKVXFindTextRequestContext** clone) = 0;
  virtual HRESULT CopyTo(IKVXFindTextRequestContext* other, VARIANT_BOOL deepCopy) = 0;
  virtual HRESULT Equals(IKVXFindTextRequestContext* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT get_ClassName(BSTR* name) = 0;
};

}  // namespace tavrin
