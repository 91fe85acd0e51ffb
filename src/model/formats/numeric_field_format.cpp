#include "tavrin/model/formats/numeric_field_format.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<KvCurrencySymbolTypeEnum> : Enumeration {
  static constexpr GUID guid = "{3E283E1C-E1D7-451B-BA60-A63E8C076758}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvCurrencySymbolTypeNoSymbol, u"NoSymbol"),
      TAVRIN_CONSTANT(kvCurrencySymbolTypeFixedSymbol, u"FixedSymbol"),
      TAVRIN_CONSTANT(kvCurrencySymbolTypeFloatingSymbol, u"FloatingSymbol"),
  };
};

template <>
struct Description<KvNegativeTypeEnum> : Enumeration {
  static constexpr GUID guid = "{88B4844B-7FA4-42F0-A383-F224AC5A7164}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvNegativeTypeNotNegative, u"NotNegative"),
      TAVRIN_CONSTANT(kvNegativeTypeLeadingMinus, u"LeadingMinus"),
      TAVRIN_CONSTANT(kvNegativeTypeTrailingMinus, u"TrailingMinus"),
      TAVRIN_CONSTANT(kvNegativeTypeBracketed, u"Bracketed"),
  };
};

template <>
struct Description<KvRoundingTypeEnum> : Enumeration {
  static constexpr GUID guid = "{EFBB02ED-51F5-4882-9524-35B3DF34DEFA}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvRoundingTypeRoundToTenBillionth, u"TenBillionth", u".0000000001"),
      TAVRIN_CONSTANT(kvRoundingTypeRoundToBillionth, u"Billionth", u".000000001"),
      TAVRIN_CONSTANT(kvRoundingTypeRoundToHundredMillionth, u"HundredMillionth", u".00000001"),
      TAVRIN_CONSTANT(kvRoundingTypeRoundToTenMillionth, u"TenMillionth", u".0000001"),
      TAVRIN_CONSTANT(kvRoundingTypeRoundToMillionth, u"Millionth", u".000001"),
      TAVRIN_CONSTANT(kvRoundingTypeRoundToHundredThousandth, u"HundredThousandth", u".00001"),
      TAVRIN_CONSTANT(kvRoundingTypeRoundToTenThousandth, u"TenThousandth", u".0001"),
      TAVRIN_CONSTANT(kvRoundingTypeRoundToThousandth, u"Thousandth", u".001"),
      TAVRIN_CONSTANT(kvRoundingTypeRoundToHundredth, u"Hundredth", u".01"),
      TAVRIN_CONSTANT(kvRoundingTypeRoundToTenth, u"Tenth", u".1"),
      TAVRIN_CONSTANT(kvRoundingTypeRoundToUnit, u"Unit", u"1"),
      TAVRIN_CONSTANT(kvRoundingTypeRoundToTen, u"Ten", u"10"),
      TAVRIN_CONSTANT(kvRoundingTypeRoundToHundred, u"Hundred", u"100"),
      TAVRIN_CONSTANT(kvRoundingTypeRoundToThousand, u"Thousand", u"1000"),
      TAVRIN_CONSTANT(kvRoundingTypeRoundToTenThousand, u"TenThousand", u"10000"),
      TAVRIN_CONSTANT(kvRoundingTypeRoundToHundredThousand, u"HundredThousand", u"100000"),
      TAVRIN_CONSTANT(kvRoundingTypeRoundToMillion, u"Million", u"1000000"),
  };
};

template <>
struct Description<KvCurrencyPositionFormatEnum> : Enumeration {
  static constexpr GUID guid = "{466ECCB1-65B7-4E4D-B4C9-0FDE88770A9A}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvCurrencyPositionFormatLeadingCurrencyInsideNegative, u"LeadingCurrencyInsideNegative",
                      u"($123)"),
      TAVRIN_CONSTANT(kvCurrencyPositionFormatLeadingCurrencyOutsideNegative, u"LeadingCurrencyOutsideNegative",
                      u"$(123)"),
      TAVRIN_CONSTANT(kvCurrencyPositionFormatTrailingCurrencyInsideNegative, u"TrailingCurrencyInsideNegative",
                      u"(123$)"),
      TAVRIN_CONSTANT(kvCurrencyPositionFormatTrailingCurrencyOutsideNegative, u"TrailingCurrencyOutsideNegative",
                      u"(123)$"),
  };
};

template <>
struct Description<IKVXNumericFieldFormat> : DualInterface<IKVXNumericFieldFormat> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"NumericFieldFormat"),
      TAVRIN_PROPERTY(NDecimalPlaces, 51, u"Number of decimal places"),
      TAVRIN_PROPERTY(RoundingFormat, 52, u"Specifies the number of decimal places to round to."),
      TAVRIN_PROPERTY(EnableUseLeadZero, 53, u"If true, include a zero before the decimal point."),
      TAVRIN_PROPERTY(NegativeFormat, 54, u"Specifies the way negative values to appear."),
      TAVRIN_PROPERTY(CurrencySymbolFormat, 55, u"Specifies the way to place currency symbol."),
      TAVRIN_PROPERTY(EnableSuppressIfZero, 56, u"If true, nothing is printed when value is zero."),
      TAVRIN_PROPERTY(ThousandsSeparator, 57, u"Specifies if to insert a thousand separator for amounts over 999."),
      TAVRIN_PROPERTY(ThousandSymbol, 58, u"The symbol of thousand separator."),
      TAVRIN_PROPERTY(DecimalSymbol, 59, u"The symbol of decimal speparator."),
      TAVRIN_PROPERTY(CurrencySymbol, 60, u"Currency symbol"),
      TAVRIN_PROPERTY(OneCurrencySymbolPerPage, 61, u"If true, displays a currency symbol only once per page."),
      TAVRIN_PROPERTY(CurrencyPosition, 62, u"Specifies currency symbol position"),
      TAVRIN_PROPERTY(DisplayReverseSign, 63, u"If true, reverse sign for display."),
      TAVRIN_PROPERTY(ZeroValueString, 64, u"Displays zero value as specified string."),
      TAVRIN_PROPERTY(ConditionFormulas, 65,
                      u"Condition formulas used to override the numberic field format properties."),
  };
};

struct CQXNumericFieldFormatProperties : DataPart<CQXNumericFieldFormatProperties, IKVXNumericFieldFormat> {
  LONG NDecimalPlaces = 2;
  KvRoundingTypeEnum RoundingFormat = kvRoundingTypeRoundToHundredth;
  bool EnableUseLeadZero = false;
  KvNegativeTypeEnum NegativeFormat = kvNegativeTypeLeadingMinus;
  KvCurrencySymbolTypeEnum CurrencySymbolFormat = kvCurrencySymbolTypeNoSymbol;
  bool EnableSuppressIfZero = false;
  bool ThousandsSeparator = true;
  CComBSTR ThousandSymbol;
  CComBSTR DecimalSymbol;
  CComBSTR CurrencySymbol;
  bool OneCurrencySymbolPerPage = false;
  KvCurrencyPositionFormatEnum CurrencyPosition = kvCurrencyPositionFormatLeadingCurrencyInsideNegative;
  bool DisplayReverseSign = false;
  CComBSTR ZeroValueString;
  CComPtr<IKVXNumericFieldFormatConditionFormulas> ConditionFormulas;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(CurrencySymbolFormat),
      TAVRIN_MEMBER(RoundingFormat),
      TAVRIN_MEMBER(NegativeFormat),
      TAVRIN_MEMBER(NDecimalPlaces),
      TAVRIN_MEMBER(EnableUseLeadZero).Element(u"UseLeadZero"),
      TAVRIN_MEMBER(EnableSuppressIfZero).Element(u"SuppressIfZero"),
      TAVRIN_MEMBER(ThousandsSeparator),
      TAVRIN_MEMBER(ThousandSymbol),
      TAVRIN_MEMBER(DecimalSymbol),
      TAVRIN_MEMBER(CurrencySymbol),
      TAVRIN_MEMBER(OneCurrencySymbolPerPage),
      TAVRIN_MEMBER(DisplayReverseSign),
      TAVRIN_MEMBER(ZeroValueString),
      TAVRIN_MEMBER(CurrencyPosition),
      TAVRIN_MEMBER(ConditionFormulas).NullWhenEmpty(),
  };
};

class CQXNumericFieldFormat final : public Model<IKVXNumericFieldFormat, CQXNumericFieldFormatProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_NumericFieldFormat, .name = u"NumericFieldFormat"};
  using Interfaces = InterfaceMap<IKVXNumericFieldFormat, IDispatch, XmlInterfaces, ISPersistXmlContentReference,
                                  IMarshal, IKVXObject>;

  HRESULT get_NDecimalPlaces(LONG* value) override { return Get(NDecimalPlaces, value); }
  HRESULT put_NDecimalPlaces(LONG value) override {
    return value < 0 || value > maxDecimalPlaces ? E_INVALIDARG : Put(NDecimalPlaces, value);
  }
  HRESULT get_RoundingFormat(KvRoundingTypeEnum* value) override { return Get(RoundingFormat, value); }
  HRESULT put_RoundingFormat(KvRoundingTypeEnum value) override { return Put(RoundingFormat, value); }
  HRESULT get_EnableUseLeadZero(VARIANT_BOOL* value) override { return Get(EnableUseLeadZero, value); }
  HRESULT put_EnableUseLeadZero(VARIANT_BOOL value) override { return Put(EnableUseLeadZero, value); }
  HRESULT get_NegativeFormat(KvNegativeTypeEnum* value) override { return Get(NegativeFormat, value); }
  HRESULT put_NegativeFormat(KvNegativeTypeEnum value) override { return Put(NegativeFormat, value); }
  HRESULT get_CurrencySymbolFormat(KvCurrencySymbolTypeEnum* value) override {
    return Get(CurrencySymbolFormat, value);
  }
  HRESULT put_CurrencySymbolFormat(KvCurrencySymbolTypeEnum value) override { return Put(CurrencySymbolFormat, value); }
  HRESULT get_EnableSuppressIfZero(VARIANT_BOOL* value) override { return Get(EnableSuppressIfZero, value); }
  HRESULT put_EnableSuppressIfZero(VARIANT_BOOL value) override { return Put(EnableSuppressIfZero, value); }
  HRESULT get_ThousandsSeparator(VARIANT_BOOL* value) override { return Get(ThousandsSeparator, value); }
  HRESULT put_ThousandsSeparator(VARIANT_BOOL value) override { return Put(ThousandsSeparator, value); }
  HRESULT get_ThousandSymbol(BSTR* value) override { return Get(ThousandSymbol, value); }
  HRESULT put_ThousandSymbol(BSTR value) override { return Put(ThousandSymbol, value); }
  HRESULT get_DecimalSymbol(BSTR* value) override { return Get(DecimalSymbol, value); }
  HRESULT put_DecimalSymbol(BSTR value) override { return Put(DecimalSymbol, value); }
  HRESULT get_CurrencySymbol(BSTR* value) override { return Get(CurrencySymbol, value); }
  HRESULT put_CurrencySymbol(BSTR value) override { return Put(CurrencySymbol, value); }
  HRESULT get_OneCurrencySymbolPerPage(VARIANT_BOOL* value) override { return Get(OneCurrencySymbolPerPage, value); }
  HRESULT put_OneCurrencySymbolPerPage(VARIANT_BOOL value) override { return Put(OneCurrencySymbolPerPage, value); }
  HRESULT get_CurrencyPosition(KvCurrencyPositionFormatEnum* value) override { return Get(CurrencyPosition, value); }
  HRESULT put_CurrencyPosition(KvCurrencyPositionFormatEnum value) override { return Put(CurrencyPosition, value); }
  HRESULT get_DisplayReverseSign(VARIANT_BOOL* value) override { return Get(DisplayReverseSign, value); }
  HRESULT put_DisplayReverseSign(VARIANT_BOOL value) override { return Put(DisplayReverseSign, value); }
  HRESULT get_ZeroValueString(BSTR* value) override { return Get(ZeroValueString, value); }
  HRESULT put_ZeroValueString(BSTR value) override { return Put(ZeroValueString, value); }
  HRESULT get_ConditionFormulas(IKVXNumericFieldFormatConditionFormulas** value) override {
    return GetOrCreate(ConditionFormulas, CLSID_NumericFieldFormatConditionFormulas, value);
  }
  HRESULT put_ConditionFormulas(IKVXNumericFieldFormatConditionFormulas* value) override {
    return Put(ConditionFormulas, value);
  }

 private:
  static constexpr LONG maxDecimalPlaces = 10;
};
template ClassObject& ClassOf<CQXNumericFieldFormat>();

}  // namespace tavrin
