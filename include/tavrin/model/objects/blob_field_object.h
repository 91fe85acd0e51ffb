#pragma once

#include "tavrin/model/objects/graphic_object.h"

namespace tavrin {

inline constexpr CLSID CLSID_BlobFieldObject = "{FF12DFDC-C84E-49CE-ACC2-4703F2CE8168}"_guid;

// Shows the image that a data field holds.
struct IKVXBlobFieldObject : IKVXGraphicObject {
  static constexpr IID iid = "{9F5B3AD2-700A-449E-939A-F804178075F8}"_guid;

  // The field in formula form, such as "{Staff.Photo}".
  virtual HRESULT get_DataSourceName(BSTR* value) = 0;
  virtual HRESULT put_DataSourceName(BSTR value) = 0;
};

}  // namespace tavrin
