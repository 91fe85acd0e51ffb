#pragma once

#include "tavrin/model/structure/excel_view_info.h"
#include "tavrin/siblings/byte_data.h"

namespace tavrin {

inline constexpr CLSID CLSID_ExcelViewDocument = "{09010A80-B237-437D-8A40-25917911F3AB}"_guid;

// A report's saved spreadsheet view.
struct IKVXExcelViewDocument : ICloneable<IKVXExcelViewDocument> {
  static constexpr IID iid = "{39AF46CF-DC33-4455-B952-988D85B6B7B7}"_guid;

  // The spreadsheet itself. Null until one is put, copied or loaded.
  virtual HRESULT get_ExcelStorage(IKVXByteData** value) = 0;
  virtual HRESULT put_ExcelStorage(IKVXByteData* value) = 0;
  // The views that are placed in it. Created by the first get.
  virtual HRESULT get_ExcelViewInfos(IKVXExcelViewInfos** value) = 0;
  virtual HRESULT put_ExcelViewInfos(IKVXExcelViewInfos* value) = 0;
};

}  // namespace tavrin
