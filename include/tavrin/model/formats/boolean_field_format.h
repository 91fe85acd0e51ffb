#pragma once

#include "tavrin/model/formats/condition_formulas.h"

namespace tavrin {

enum KvBooleanOutputFormatEnum : LONG {
  kvBooleanOutputFormatTrueOrFalse = 0,
  kvBooleanOutputFormatTOrF = 1,
  kvBooleanOutputFormatYesOrNo = 2,
  kvBooleanOutputFormatYOrN = 3,
  kvBooleanOutputFormatOneOrZero = 4,
};

inline constexpr CLSID CLSID_BooleanFieldFormat = "{15AEF6CD-695C-4E9B-81C1-D3497E0E4C80}"_guid;

// How a boolean field is shown.
struct IKVXBooleanFieldFormat : ICloneable<IKVXBooleanFieldFormat> {
  static constexpr IID iid = "{A3BC69B5-F51C-412F-A630-7076465C180F}"_guid;

  // The pair of words or signs that stands for true and false.
  virtual HRESULT get_OutputFormat(KvBooleanOutputFormatEnum* value) = 0;
  virtual HRESULT put_OutputFormat(KvBooleanOutputFormatEnum value) = 0;
  // Formulas that override the above for each record. Created by the first get.
  virtual HRESULT get_ConditionFormulas(IKVXBooleanFieldFormatConditionFormulas** value) = 0;
  virtual HRESULT put_ConditionFormulas(IKVXBooleanFieldFormatConditionFormulas* value) = 0;
};

}  // namespace tavrin
