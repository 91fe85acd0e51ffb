#pragma once

#include "tavrin/model/requests/request_context.h"

namespace tavrin {

inline constexpr CLSID CLSID_GetExportInfoRequestContext = "{812881DF-9B38-4E9F-BEB3-2786DDC1A889}"_guid;

// Asks for information about an export of a report. Only the server knows what the two texts may be.
struct IKVXGetExportInfoRequestContext : IDispatch {
  static constexpr IID iid = "{254C24C8-E253-42FC-9334-3368BAFDD83E}"_guid;

  // The report instance that is meant, and its state.
  virtual HRESULT get_RequestContext(IKVXRequestContext** value) = 0;
  virtual HRESULT put_RequestContext(IKVXRequestContext* value) = 0;
  // The export format, by name.
  virtual HRESULT get_ExportFormatName(BSTR* value) = 0;
  virtual HRESULT put_ExportFormatName(BSTR value) = 0;
  // The kind of information that is wanted.
  virtual HRESULT get_ExportInfoType(BSTR* value) = 0;
  virtual HRESULT put_ExportInfoType(BSTR value) = 0;

  virtual HRESULT Clone(VARIANT_BOOL deepClone, IKVXGetExportInfoRequestContext** clone) = 0;
  virtual HRESULT CopyTo(IKVXGetExportInfoRequestContext* other, VARIANT_BOOL deepCopy) = 0;
  virtual HRESULT Equals(IKVXGetExportInfoRequestContext* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT get_ClassName(BSTR* name) = 0;
};

}  // namespace tavrin
