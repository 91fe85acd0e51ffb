#pragma once

#include "tavrin/model/formats/condition_formulas.h"

namespace tavrin {

inline constexpr CLSID CLSID_CommonFieldFormat = "{3E079AA3-37D5-4109-A1AF-0D55AA4A4D9A}"_guid;

// The settings that apply to a field of any type.
struct IKVXCommonFieldFormat : ICloneable<IKVXCommonFieldFormat> {
  static constexpr IID iid = "{411D9E0B-DFA8-4256-8568-0FA4421AC4B8}"_guid;

  // Whether a value that equals the one before it is left out.
  virtual HRESULT get_EnableSuppressIfDuplicated(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableSuppressIfDuplicated(VARIANT_BOOL value) = 0;
  // Whether the field follows the system's default format; true at first.
  virtual HRESULT get_EnableSystemDefault(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableSystemDefault(VARIANT_BOOL value) = 0;
  // Formulas that override the above for each record. Created by the first get.
  virtual HRESULT get_ConditionFormulas(IKVXCommonFieldFormatConditionFormulas** value) = 0;
  virtual HRESULT put_ConditionFormulas(IKVXCommonFieldFormatConditionFormulas* value) = 0;
};

}  // namespace tavrin
