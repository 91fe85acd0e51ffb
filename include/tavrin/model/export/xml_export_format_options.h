#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

inline constexpr CLSID CLSID_XMLExportFormatOptions = "{3730976D-77BC-4288-9A90-2B0A56775F13}"_guid;

// The settings of an export to XML.
struct IKVXXMLExportFormatOptions : ICloneable<IKVXXMLExportFormatOptions> {
  static constexpr IID iid = "{79D7B150-A7F0-11DB-ABBD-0800200C9A66}"_guid;

  // Which of the document's XML export formats to use. It is not checked against them.
  virtual HRESULT get_ExportSelection(LONG* value) = 0;
  virtual HRESULT put_ExportSelection(LONG value) = 0;

  virtual HRESULT reserved5() { return S_OK; }
  virtual HRESULT reserved4() { return S_OK; }
  virtual HRESULT reserved3() { return S_OK; }
  virtual HRESULT reserved2() { return S_OK; }
  virtual HRESULT reserved1() { return S_OK; }
};

}  // namespace tavrin
