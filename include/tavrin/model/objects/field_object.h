#pragma once

#include "tavrin/model/formats/field_format.h"
#include "tavrin/model/formats/font_color.h"
#include "tavrin/model/objects/report_object.h"
#include "tavrin/siblings/enumerations.h"

namespace tavrin {

inline constexpr CLSID CLSID_FieldObject = "{4A778963-0418-4087-A3D2-6E45796A3397}"_guid;

// Shows the value of one data field or formula.
struct IKVXFieldObject : IKVXReportObject {
  static constexpr IID iid = "{2EA561B4-4B3F-438C-8B87-EE9958A1B365}"_guid;

  // The field in formula form, such as "{Orders.Amount}".
  virtual HRESULT get_DataSource(BSTR* value) = 0;
  virtual HRESULT put_DataSource(BSTR value) = 0;
  // The font and colour of the text; null until one is put.
  virtual HRESULT get_FontColor(IKVXFontColor** value) = 0;
  virtual HRESULT put_FontColor(IKVXFontColor* value) = 0;
  // How each type of value is shown. Created by the first get.
  virtual HRESULT get_FieldFormat(IKVXFieldFormat** value) = 0;
  virtual HRESULT put_FieldFormat(IKVXFieldFormat* value) = 0;
  // The type of the field's value; unknown at first.
  virtual HRESULT get_FieldValueType(KvFieldValueTypeEnum* value) = 0;
  virtual HRESULT put_FieldValueType(KvFieldValueTypeEnum value) = 0;
  // Another name for DataSource.
  virtual HRESULT get_DataSourceName(BSTR* value) = 0;
  virtual HRESULT put_DataSourceName(BSTR value) = 0;
};

}  // namespace tavrin
