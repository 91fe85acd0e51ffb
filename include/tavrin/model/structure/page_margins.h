#pragma once

#include "tavrin/model/formats/condition_formulas.h"

namespace tavrin {

inline constexpr CLSID CLSID_PageMargins = "{7A1BB65D-7A3A-404B-AFF0-17CD6CD375E0}"_guid;

// The margins of a printed page.
struct IKVXPageMargins : ICloneable<IKVXPageMargins> {
  static constexpr IID iid = "{253334DF-9DF9-4223-86BD-BDCE6B4155A5}"_guid;

  // The margin on each side.
  virtual HRESULT get_Left(LONG* value) = 0;
  virtual HRESULT put_Left(LONG value) = 0;
  virtual HRESULT get_Right(LONG* value) = 0;
  virtual HRESULT put_Right(LONG value) = 0;
  virtual HRESULT get_Top(LONG* value) = 0;
  virtual HRESULT put_Top(LONG value) = 0;
  virtual HRESULT get_Bottom(LONG* value) = 0;
  virtual HRESULT put_Bottom(LONG value) = 0;
  // Formulas that override the above for each record. Created by the first get.
  virtual HRESULT get_PageMarginConditionFormulas(IKVXPageMarginConditionFormulas** value) = 0;
  virtual HRESULT put_PageMarginConditionFormulas(IKVXPageMarginConditionFormulas* value) = 0;
};

}  // namespace tavrin
