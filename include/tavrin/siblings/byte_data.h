#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

inline constexpr CLSID CLSID_ByteData = "{BA287FE0-69C9-4E55-9DE1-80CF9DCE563C}"_guid;

// A block of bytes: a picture, a chart template or a stored spreadsheet.
struct IKVXByteData : ICloneable<IKVXByteData> {
  static constexpr IID iid = "{6AD4090D-5DD3-4BE6-AFDD-C926B8CF8BFE}"_guid;

  // An array of VT_UI1, or VT_EMPTY for no bytes. A put of any other type gives DISP_E_TYPEMISMATCH.
  virtual HRESULT get_Bytes(VARIANT* value) = 0;
  virtual HRESULT put_Bytes(VARIANT value) = 0;
};

}  // namespace tavrin
