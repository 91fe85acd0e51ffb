#pragma once

#include "tavrin/model/formats/condition_formulas.h"

namespace tavrin {

enum KvCurrencySymbolTypeEnum : LONG {
  kvCurrencySymbolTypeNoSymbol = 0,
  kvCurrencySymbolTypeFixedSymbol = 1,     // At the far left of the field.
  kvCurrencySymbolTypeFloatingSymbol = 2,  // Next to the amount.
};

enum KvNegativeTypeEnum : LONG {
  kvNegativeTypeNotNegative = 0,  // The digits alone.
  kvNegativeTypeLeadingMinus = 1,
  kvNegativeTypeTrailingMinus = 2,
  kvNegativeTypeBracketed = 3,
};

enum KvRoundingTypeEnum : LONG {
  kvRoundingTypeRoundToTenBillionth = 1,
  kvRoundingTypeRoundToBillionth = 2,
  kvRoundingTypeRoundToHundredMillionth = 3,
  kvRoundingTypeRoundToTenMillionth = 4,
  kvRoundingTypeRoundToMillionth = 5,
  kvRoundingTypeRoundToHundredThousandth = 6,
  kvRoundingTypeRoundToTenThousandth = 7,
  kvRoundingTypeRoundToThousandth = 8,
  kvRoundingTypeRoundToHundredth = 9,
  kvRoundingTypeRoundToTenth = 10,
  kvRoundingTypeRoundToUnit = 11,
  kvRoundingTypeRoundToTen = 12,
  kvRoundingTypeRoundToHundred = 13,
  kvRoundingTypeRoundToThousand = 14,
  kvRoundingTypeRoundToTenThousand = 15,
  kvRoundingTypeRoundToHundredThousand = 16,
  kvRoundingTypeRoundToMillion = 17,
};

enum KvCurrencyPositionFormatEnum : LONG {
  kvCurrencyPositionFormatLeadingCurrencyInsideNegative = 0,    // ($123)
  kvCurrencyPositionFormatLeadingCurrencyOutsideNegative = 1,   // $(123)
  kvCurrencyPositionFormatTrailingCurrencyInsideNegative = 2,   // (123$)
  kvCurrencyPositionFormatTrailingCurrencyOutsideNegative = 3,  // (123)$
};

inline constexpr CLSID CLSID_NumericFieldFormat = "{934E3EF4-B63B-4C4E-AAFF-9F9FAAF7CAC3}"_guid;

// How a number or an amount of money is shown.
struct IKVXNumericFieldFormat : ICloneable<IKVXNumericFieldFormat> {
  static constexpr IID iid = "{5026AB40-5BBA-40BF-959A-DD3C3FF69856}"_guid;

  // The number of decimal places; 2 at first. One outside 0 to 10 gives E_INVALIDARG.
  virtual HRESULT get_NDecimalPlaces(LONG* value) = 0;
  virtual HRESULT put_NDecimalPlaces(LONG value) = 0;
  // The place at which the value is rounded. It does not follow NDecimalPlaces.
  virtual HRESULT get_RoundingFormat(KvRoundingTypeEnum* value) = 0;
  virtual HRESULT put_RoundingFormat(KvRoundingTypeEnum value) = 0;
  // Whether a fraction has a zero before the decimal symbol.
  virtual HRESULT get_EnableUseLeadZero(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableUseLeadZero(VARIANT_BOOL value) = 0;
  // How a negative value is marked.
  virtual HRESULT get_NegativeFormat(KvNegativeTypeEnum* value) = 0;
  virtual HRESULT put_NegativeFormat(KvNegativeTypeEnum value) = 0;
  // Whether there is a currency symbol, and where in the field.
  virtual HRESULT get_CurrencySymbolFormat(KvCurrencySymbolTypeEnum* value) = 0;
  virtual HRESULT put_CurrencySymbolFormat(KvCurrencySymbolTypeEnum value) = 0;
  // Whether a zero is left out.
  virtual HRESULT get_EnableSuppressIfZero(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableSuppressIfZero(VARIANT_BOOL value) = 0;
  // Whether the digits are grouped in thousands; true at first.
  virtual HRESULT get_ThousandsSeparator(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_ThousandsSeparator(VARIANT_BOOL value) = 0;
  // The symbols between the thousands, before the decimals and for the currency; null at first.
  virtual HRESULT get_ThousandSymbol(BSTR* value) = 0;
  virtual HRESULT put_ThousandSymbol(BSTR value) = 0;
  virtual HRESULT get_DecimalSymbol(BSTR* value) = 0;
  virtual HRESULT put_DecimalSymbol(BSTR value) = 0;
  virtual HRESULT get_CurrencySymbol(BSTR* value) = 0;
  virtual HRESULT put_CurrencySymbol(BSTR value) = 0;
  // Whether the currency symbol is shown only once on a page.
  virtual HRESULT get_OneCurrencySymbolPerPage(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_OneCurrencySymbolPerPage(VARIANT_BOOL value) = 0;
  // Where the currency symbol stands relative to the amount and its sign.
  virtual HRESULT get_CurrencyPosition(KvCurrencyPositionFormatEnum* value) = 0;
  virtual HRESULT put_CurrencyPosition(KvCurrencyPositionFormatEnum value) = 0;
  // Whether the value is shown with the opposite sign.
  virtual HRESULT get_DisplayReverseSign(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_DisplayReverseSign(VARIANT_BOOL value) = 0;
  // The text that stands for a zero.
  virtual HRESULT get_ZeroValueString(BSTR* value) = 0;
  virtual HRESULT put_ZeroValueString(BSTR value) = 0;
  // Formulas that override the above for each record. Created by the first get.
  virtual HRESULT get_ConditionFormulas(IKVXNumericFieldFormatConditionFormulas** value) = 0;
  virtual HRESULT put_ConditionFormulas(IKVXNumericFieldFormatConditionFormulas* value) = 0;
};

}  // namespace tavrin
