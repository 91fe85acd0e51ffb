#pragma once

#include "framework/description/enumeration.h"
#include "tavrin/model/formats/condition_formula_keys.h"

namespace tavrin {

template <>
struct Description<KvBooleanFieldFormatConditionFormulaTypeEnum> : Enumeration {
  static constexpr GUID guid = "{AB74C0F9-21BD-42F9-9E61-FC72F33D30C5}"_guid;
  static constexpr LPCOLESTR help = u"Specifies condition formula type for boolean field format.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvBooleanFieldFormatConditionFormulaTypeOutputFormat, u"OutputFormat", u"Output format."),
  };
};

template <>
struct Description<KvBorderConditionFormulaTypeEnum> : Enumeration {
  static constexpr GUID guid = "{D306A6FF-8320-44F8-9691-1FCF3E6B8620}"_guid;
  static constexpr LPCOLESTR help = u"Specifies border condition formula type.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvBorderConditionFormulaTypeLeftLineStyle, u"LeftLineStyle", u"Left line style."),
      TAVRIN_CONSTANT(kvBorderConditionFormulaTypeRightLineStyle, u"RightLineStyle", u"Right line style."),
      TAVRIN_CONSTANT(kvBorderConditionFormulaTypeTopLineStyle, u"TopLineStyle", u"Top line style."),
      TAVRIN_CONSTANT(kvBorderConditionFormulaTypeBottomLineStyle, u"BottomLineStyle", u"Bottom line style."),
      TAVRIN_CONSTANT(kvBorderConditionFormulaTypeHasDropShadow, u"HasDropShadow", u"Has drop shadow."),
      TAVRIN_CONSTANT(kvBorderConditionFormulaTypeBackgroundColor, u"BackgroundColor", u"Background color."),
      TAVRIN_CONSTANT(kvBorderConditionFormulaTypeBorderColor, u"BorderColor", u"Border color."),
      TAVRIN_CONSTANT(kvBorderConditionFormulaTypeTightHorizontal, u"TightHorizontal", u"Tight horizontally."),
      TAVRIN_CONSTANT(kvBorderConditionFormulaTypeTightVertical, u"TightVertical", u"Tight vertically."),
  };
};

template <>
struct Description<KvCommonFieldFormatConditionFormulaTypeEnum> : Enumeration {
  static constexpr GUID guid = "{E0310D26-838F-4F1E-A2E3-865195DF4BB1}"_guid;
  static constexpr LPCOLESTR help = u"Specifies condition formula type for common field format.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvCommonFieldFormatConditionFormulaTypeSuppressIfDuplicated, u"SuppressIfDuplicated",
                      u"Suppress if duplicated."),
      TAVRIN_CONSTANT(kvCommonFieldFormatConditionFormulaTypeUseSystemDefault, u"UseSystemDefault",
                      u"Use system default."),
  };
};

template <>
struct Description<KvDateFieldFormatConditionFormulaTypeEnum> : Enumeration {
  static constexpr GUID guid = "{67D55E36-A940-44E2-9EA9-91A8FA965AEE}"_guid;
  static constexpr LPCOLESTR help = u"Specifies condition formula type for date field format.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvDateFieldFormatConditionFormulaTypeYearFormat, u"YearFormat", u"Year format."),
      TAVRIN_CONSTANT(kvDateFieldFormatConditionFormulaTypeMonthFormat, u"MonthFormat", u"Month format."),
      TAVRIN_CONSTANT(kvDateFieldFormatConditionFormulaTypeDayFormat, u"DayFormat", u"Day format."),
      TAVRIN_CONSTANT(kvDateFieldFormatConditionFormulaTypeSystemDefaultType, u"SystemDefaultType",
                      u"System default type."),
      TAVRIN_CONSTANT(kvDateFieldFormatConditionFormulaTypeDateOrder, u"DateOrder", u"Date order."),
      TAVRIN_CONSTANT(kvDateFieldFormatConditionFormulaTypeDayOfWeekType, u"DayOfWeekType", u"Name of day."),
      TAVRIN_CONSTANT(kvDateFieldFormatConditionFormulaTypeDayOfWeekSeparator, u"DayOfWeekSeparator",
                      u"Separator of day ."),
      TAVRIN_CONSTANT(kvDateFieldFormatConditionFormulaTypeDayOfWeekPosition, u"DayOfWeekPosition",
                      u"Position of day."),
      TAVRIN_CONSTANT(kvDateFieldFormatConditionFormulaTypeDateFirstSeparator, u"DateFirstSeparator",
                      u"First separator of date."),
      TAVRIN_CONSTANT(kvDateFieldFormatConditionFormulaTypeDateSecondSeparator, u"DateSecondSeparator",
                      u"Second separator of date."),
      TAVRIN_CONSTANT(kvDateFieldFormatConditionFormulaTypeEraType, u"EraType", u"Era format."),
      TAVRIN_CONSTANT(kvDateFieldFormatConditionFormulaTypeCalendarType, u"CalendarType", u"Calender type."),
      TAVRIN_CONSTANT(kvDateFieldFormatConditionFormulaTypeDatePrefixSeparator, u"DatePrefixSeparator",
                      u"Separator between date and its prefix."),
      TAVRIN_CONSTANT(kvDateFieldFormatConditionFormulaTypeDateSuffixSeparator, u"DateSuffixSeparator",
                      u"Separator between date and its suffix."),
  };
};

template <>
struct Description<KvDateTimeFieldFormatConditionFormulaTypeEnum> : Enumeration {
  static constexpr GUID guid = "{F88AE84F-56A4-4B20-BF03-C74CDB00D65A}"_guid;
  static constexpr LPCOLESTR help = u"Specifies condition formula type for datetime field format.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvDateTimeFieldFormatConditionFormulaTypeDateTimeOrder, u"DateTimeOrder",
                      u"Order of elements in datetime field."),
      TAVRIN_CONSTANT(kvDateTimeFieldFormatConditionFormulaTypeDateTimeSeparator, u"DateTimeSeparator",
                      u"Separator of elements in datetime field."),
  };
};

template <>
struct Description<KvFontColorConditionFormulaTypeEnum> : Enumeration {
  static constexpr GUID guid = "{13BF7AE1-2A2E-4ECA-8291-D566B1F1F922}"_guid;
  static constexpr LPCOLESTR help = u"Specifies condition formula types for font.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvFontColorConditionFormulaTypeColor, u"Color", u"Font color"),
      TAVRIN_CONSTANT(kvFontColorConditionFormulaTypeName, u"Name", u"Font name"),
      TAVRIN_CONSTANT(kvFontColorConditionFormulaTypeStyle, u"Style", u"Font style"),
      TAVRIN_CONSTANT(kvFontColorConditionFormulaTypeSize, u"Size", u"Font size"),
      TAVRIN_CONSTANT(kvFontColorConditionFormulaTypeStrikeout, u"Strikeout", u"With strikeout marks"),
      TAVRIN_CONSTANT(kvFontColorConditionFormulaTypeUnderline, u"Underline", u"With underlines"),
  };
};

template <>
struct Description<KvNumericFieldFormatConditionFormulaTypeEnum> : Enumeration {
  static constexpr GUID guid = "{B08F352D-62EA-435C-B85A-40A6780DC9B3}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvNumericFieldFormatConditionFormulaTypeNDecimalPlaces, u"NDecimalPlaces"),
      TAVRIN_CONSTANT(kvNumericFieldFormatConditionFormulaTypeRoundingFormat, u"RoundingFormat"),
      TAVRIN_CONSTANT(kvNumericFieldFormatConditionFormulaTypeEnableUseLeadZero, u"EnableUseLeadZero"),
      TAVRIN_CONSTANT(kvNumericFieldFormatConditionFormulaTypeNegativeFormat, u"NegativeFormat"),
      TAVRIN_CONSTANT(kvNumericFieldFormatConditionFormulaTypeCurrencySymbolFormat, u"CurrencySymbolFormat"),
      TAVRIN_CONSTANT(kvNumericFieldFormatConditionFormulaTypeEnableSuppressIfZero, u"EnableSuppressIfZero"),
      TAVRIN_CONSTANT(kvNumericFieldFormatConditionFormulaTypeThousandsSeparator, u"ThousandsSeparator"),
      TAVRIN_CONSTANT(kvNumericFieldFormatConditionFormulaTypeThousandSymbol, u"ThousandSymbol"),
      TAVRIN_CONSTANT(kvNumericFieldFormatConditionFormulaTypeDecimalSymbol, u"DecimalSymbol"),
      TAVRIN_CONSTANT(kvNumericFieldFormatConditionFormulaTypeCurrencySymbol, u"CurrencySymbol"),
      TAVRIN_CONSTANT(kvNumericFieldFormatConditionFormulaTypeOneCurrencySymbolPerPage, u"OneCurrencySymbolPerPage"),
      TAVRIN_CONSTANT(kvNumericFieldFormatConditionFormulaTypeCurrencyPosition, u"CurrencyPosition"),
      TAVRIN_CONSTANT(kvNumericFieldFormatConditionFormulaTypeDisplayReverseSign, u"DisplayReverseSign"),
      TAVRIN_CONSTANT(kvNumericFieldFormatConditionFormulaTypeZeroValueString, u"ZeroValueString"),
  };
};

template <>
struct Description<KvObjectFormatConditionFormulaTypeEnum> : Enumeration {
  static constexpr GUID guid = "{CF71797F-7A9E-4C93-AF4F-B2E4C74F1D4F}"_guid;
  static constexpr LPCOLESTR help = u"Specifies condition formula type for object format.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvObjectFormatConditionFormulaTypeEnableSuppress, u"EnableSuppress", u"Suppress object."),
      TAVRIN_CONSTANT(kvObjectFormatConditionFormulaTypeEnableKeepTogether, u"EnableKeepTogether",
                      u"Keep all the objects from a given section together."),
      TAVRIN_CONSTANT(kvObjectFormatConditionFormulaTypeEnableCloseAtPageBreak, u"EnableCloseAtPageBreak",
                      u"Border of a split object."),
      TAVRIN_CONSTANT(kvObjectFormatConditionFormulaTypeHorizontalAlignment, u"HorizontalAlignment",
                      u"Horizontal alignment type."),
      TAVRIN_CONSTANT(kvObjectFormatConditionFormulaTypeEnableCanGrow, u"EnableCanGrow",
                      u"Object frame is vertically expandable."),
      TAVRIN_CONSTANT(kvObjectFormatConditionFormulaTypeToolTipText, u"ToolTipText", u"Tooltip text."),
      TAVRIN_CONSTANT(kvObjectFormatConditionFormulaTypeRotation, u"Rotation", u"Rotation angle."),
      TAVRIN_CONSTANT(kvObjectFormatConditionFormulaTypeHyperlink, u"Hyperlink", u"Hyperlink address."),
      TAVRIN_CONSTANT(kvObjectFormatConditionFormulaTypeCssClass, u"CssClass", u"A class name. Can be used in CSS."),
      TAVRIN_CONSTANT(kvObjectFormatConditionFormulaTypeDisplayString, u"DisplayString",
                      u"Display fields as a custom string."),
      TAVRIN_CONSTANT(kvObjectFormatConditionFormulaTypeDeltaX, u"DeltaX", u"X Position Adjustment."),
      TAVRIN_CONSTANT(kvObjectFormatConditionFormulaTypeDeltaWidth, u"DeltaWidth", u"Width Adjustment."),
  };
};

template <>
struct Description<KvPageMarginConditionFormulaTypeEnum> : Enumeration {
  static constexpr GUID guid = "{86DEF1F7-D186-48EE-A826-8764A58F8D45}"_guid;
  static constexpr LPCOLESTR help = u"Specifies condition formula type for page margins.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvPageMarginConditionFormulaTypeTop, u"Top", u"Formula specifies top page margin."),
      TAVRIN_CONSTANT(kvPageMarginConditionFormulaTypeBottom, u"Bottom", u"Formula specifies bottom page margin."),
      TAVRIN_CONSTANT(kvPageMarginConditionFormulaTypeLeft, u"Left", u"Formula specifies left page margin."),
      TAVRIN_CONSTANT(kvPageMarginConditionFormulaTypeRight, u"Right", u"Formula specifies right page margin."),
  };
};

template <>
struct Description<KvSectionAreaFormatConditionFormulaTypeEnum> : Enumeration {
  static constexpr GUID guid = "{A1561EC0-6135-4CEB-B9EB-287EE49143F3}"_guid;
  static constexpr LPCOLESTR help = u"Specifies condition formula types for section/area format.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvSectionAreaConditionFormulaTypeEnableSuppress, u"EnableSuppress", u"Suppress."),
      TAVRIN_CONSTANT(kvSectionAreaConditionFormulaTypeEnablePrintAtBottomOfPage, u"EnablePrintAtBottomOfPage",
                      u"Print group value only at the bottom of a page."),
      TAVRIN_CONSTANT(kvSectionAreaConditionFormulaTypeEnableNewPageAfter, u"EnableNewPageAfter",
                      u"Insert a new page after each section."),
      TAVRIN_CONSTANT(kvSectionAreaConditionFormulaTypeEnableNewPageBefore, u"EnableNewPageBefore",
                      u"Insert a new page before each section."),
      TAVRIN_CONSTANT(kvSectionAreaConditionFormulaTypeEnableKeepTogether, u"EnableKeepTogether",
                      u"Keep all the lines of the section together."),
      TAVRIN_CONSTANT(kvSectionAreaConditionFormulaTypeEnableSuppressIfBlank, u"EnableSuppressIfBlank",
                      u"Suppress if blank."),
      TAVRIN_CONSTANT(kvSectionAreaConditionFormulaTypeEnableResetPageNumberAfter, u"EnableResetPageNumberAfter",
                      u"Resets the page number to 1 for the following page, after a group total."),
      TAVRIN_CONSTANT(kvSectionAreaConditionFormulaTypeEnableUnderlaySection, u"EnableUnderlaySection",
                      u"Underlay section."),
      TAVRIN_CONSTANT(kvSectionAreaConditionFormulaTypeBackgroundColor, u"BackgroundColor", u"Background color"),
      TAVRIN_CONSTANT(kvSectionAreaConditionFormulaTypeEnableHideForDrillDown, u"EnableHideForDrillDown",
                      u"Hidden, but available for drilldown."),
      TAVRIN_CONSTANT(kvSectionAreaConditionFormulaTypeGroupNumberPerPage, u"GroupNumberPerPage",
                      u"Group number on per page, for customized pagination"),
      TAVRIN_CONSTANT(kvSectionAreaConditionFormulaTypeRecordNumberPerPage, u"RecordNumberPerPage",
                      u"Record number on per page, for customized pagination"),
      TAVRIN_CONSTANT(kvSectionAreaConditionFormulaTypeEnableClampPageFooter, u"EnableClampPageFooter",
                      u"If clamp Page Footer, for customized pagination"),
  };
};

template <>
struct Description<KvTimeFieldFormatConditionFormulaTypeEnum> : Enumeration {
  static constexpr GUID guid = "{C0A68329-A60F-476C-BA1F-3436E474184C}"_guid;
  static constexpr LPCOLESTR help = u"Specifies condition formula type for time field format.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvTimeFieldFormatConditionFormulaTypeTimeBase, u"TimeBase", u"Time base (12 or 24)."),
      TAVRIN_CONSTANT(kvTimeFieldFormatConditionFormulaTypeAMPMFormat, u"AMPMFormat", u"Time symbox format (AMPM)."),
      TAVRIN_CONSTANT(kvTimeFieldFormatConditionFormulaTypeHourFormat, u"HourFormat", u"Hour format."),
      TAVRIN_CONSTANT(kvTimeFieldFormatConditionFormulaTypeMinuteFormat, u"MinuteFormat", u"Minute format."),
      TAVRIN_CONSTANT(kvTimeFieldFormatConditionFormulaTypeSecondFormat, u"SecondFormat", u"Second format."),
      TAVRIN_CONSTANT(kvTimeFieldFormatConditionFormulaTypePMString, u"PMString", u"Text for PM."),
      TAVRIN_CONSTANT(kvTimeFieldFormatConditionFormulaTypeAMString, u"AMString", u"Text for AM."),
      TAVRIN_CONSTANT(kvTimeFieldFormatConditionFormulaTypeMinuteSecondSeparator, u"MinuteSecondSeparator",
                      u"Separator between minute and second."),
      TAVRIN_CONSTANT(kvTimeFieldFormatConditionFormulaTypeHourMinuteSeparator, u"HourMinuteSeparator",
                      u"Separator between hour and minute."),
  };
};

}  // namespace tavrin
