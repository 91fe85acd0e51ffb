#pragma once

#include "tavrin/model/formats/boolean_field_format.h"
#include "tavrin/model/formats/common_field_format.h"
#include "tavrin/model/formats/date_field_format.h"
#include "tavrin/model/formats/date_time_field_format.h"
#include "tavrin/model/formats/numeric_field_format.h"
#include "tavrin/model/formats/string_field_format.h"
#include "tavrin/model/formats/time_field_format.h"

namespace tavrin {

inline constexpr CLSID CLSID_FieldFormat = "{DA483D96-379A-4436-95F5-46ED0D1D0310}"_guid;

// How a field's value is shown. Each of the seven formats is created by its first get.
struct IKVXFieldFormat : ICloneable<IKVXFieldFormat> {
  static constexpr IID iid = "{27F13729-4915-49F3-87F9-566B626E2386}"_guid;

  // What applies to a value of any type.
  virtual HRESULT get_CommonFormat(IKVXCommonFieldFormat** value) = 0;
  virtual HRESULT put_CommonFormat(IKVXCommonFieldFormat* value) = 0;
  // What applies to the values of one type.
  virtual HRESULT get_BooleanFormat(IKVXBooleanFieldFormat** value) = 0;
  virtual HRESULT put_BooleanFormat(IKVXBooleanFieldFormat* value) = 0;
  virtual HRESULT get_NumericFormat(IKVXNumericFieldFormat** value) = 0;
  virtual HRESULT put_NumericFormat(IKVXNumericFieldFormat* value) = 0;
  virtual HRESULT get_DateFormat(IKVXDateFieldFormat** value) = 0;
  virtual HRESULT put_DateFormat(IKVXDateFieldFormat* value) = 0;
  virtual HRESULT get_TimeFormat(IKVXTimeFieldFormat** value) = 0;
  virtual HRESULT put_TimeFormat(IKVXTimeFieldFormat* value) = 0;
  virtual HRESULT get_DateTimeFormat(IKVXDateTimeFieldFormat** value) = 0;
  virtual HRESULT put_DateTimeFormat(IKVXDateTimeFieldFormat* value) = 0;
  virtual HRESULT get_StringFormat(IKVXStringFieldFormat** value) = 0;
  virtual HRESULT put_StringFormat(IKVXStringFieldFormat* value) = 0;
};

}  // namespace tavrin
