#pragma once

#include "tavrin/model/formats/condition_formulas.h"

namespace tavrin {

enum KvDateTimeOrderEnum : LONG {
  kvDateTimeOrderDateThenTime = 0,
  kvDateTimeOrderTimeThenDate = 1,
  kvDateTimeOrderDateOnly = 2,
  kvDateTimeOrderTimeOnly = 3,
};

inline constexpr CLSID CLSID_DateTimeFieldFormat = "{A1B852B2-7267-4475-B4B8-08C09834A40B}"_guid;

// How the date and the time of one value are put together. The date format and the time format give each its look.
struct IKVXDateTimeFieldFormat : ICloneable<IKVXDateTimeFieldFormat> {
  static constexpr IID iid = "{4C8EBCFA-FA5E-466C-929A-09DC3144EFEA}"_guid;

  // Which of the two appear, and in which order.
  virtual HRESULT get_DateTimeOrder(KvDateTimeOrderEnum* value) = 0;
  virtual HRESULT put_DateTimeOrder(KvDateTimeOrderEnum value) = 0;
  // The text between them; two blanks at first.
  virtual HRESULT get_DateTimeSeparator(BSTR* value) = 0;
  virtual HRESULT put_DateTimeSeparator(BSTR value) = 0;
  // Formulas that override the above for each record. Created by the first get.
  virtual HRESULT get_ConditionFormulas(IKVXDateTimeFieldFormatConditionFormulas** value) = 0;
  virtual HRESULT put_ConditionFormulas(IKVXDateTimeFieldFormatConditionFormulas* value) = 0;
};

}  // namespace tavrin
