// The keys of the condition-formula collections: which property a formula overrides.
#pragma once

#include "tavrin/platform/types.h"

namespace tavrin {

// The enums here have LONG as their fixed underlying type, so a key passes without a cast as the
// LONG id of get_InternalItem, while a LONG needs a cast to become a key. They are unscoped and
// put their enumerators straight into the namespace, so the long prefixes keep the names apart.
// Numbering starts again at 0 in each enum: 0 is OutputFormat here but LeftLineStyle for a border,
// so a bare number means nothing without its collection.
enum KvBooleanFieldFormatConditionFormulaTypeEnum : LONG {
  kvBooleanFieldFormatConditionFormulaTypeOutputFormat = 0,
};

// Keys 0 to 7 follow the properties of IKVXBorder in the order it declares them. Each side has its
// own key, so overriding the line on all four sides takes four entries, 0 to 3.
enum KvBorderConditionFormulaTypeEnum : LONG {
  kvBorderConditionFormulaTypeLeftLineStyle = 0,
  kvBorderConditionFormulaTypeRightLineStyle = 1,
  kvBorderConditionFormulaTypeTopLineStyle = 2,
  kvBorderConditionFormulaTypeBottomLineStyle = 3,
  kvBorderConditionFormulaTypeHasDropShadow = 4,
  kvBorderConditionFormulaTypeBackgroundColor = 5,
  kvBorderConditionFormulaTypeBorderColor = 6,
  kvBorderConditionFormulaTypeTightHorizontal = 7,
  kvBorderConditionFormulaTypeTightVertical = 8,
};

// Key 1, UseSystemDefault, belongs to the property that IKVXCommonFieldFormat calls
// EnableSystemDefault.
enum KvCommonFieldFormatConditionFormulaTypeEnum : LONG {
  kvCommonFieldFormatConditionFormulaTypeSuppressIfDuplicated = 0,
  kvCommonFieldFormatConditionFormulaTypeUseSystemDefault = 1,
};

// One key for each property of IKVXDateFieldFormat except ConditionFormulas, in the order of
// declaration. The two separators between the parts have keys of their own, so replacing both by
// formula takes an entry under 8 and another under 9.
enum KvDateFieldFormatConditionFormulaTypeEnum : LONG {
  kvDateFieldFormatConditionFormulaTypeYearFormat = 0,
  kvDateFieldFormatConditionFormulaTypeMonthFormat = 1,
  kvDateFieldFormatConditionFormulaTypeDayFormat = 2,
  kvDateFieldFormatConditionFormulaTypeSystemDefaultType = 3,
  kvDateFieldFormatConditionFormulaTypeDateOrder = 4,
  kvDateFieldFormatConditionFormulaTypeDayOfWeekType = 5,
  kvDateFieldFormatConditionFormulaTypeDayOfWeekSeparator = 6,
  kvDateFieldFormatConditionFormulaTypeDayOfWeekPosition = 7,
  kvDateFieldFormatConditionFormulaTypeDateFirstSeparator = 8,
  kvDateFieldFormatConditionFormulaTypeDateSecondSeparator = 9,
  kvDateFieldFormatConditionFormulaTypeEraType = 10,
  kvDateFieldFormatConditionFormulaTypeCalendarType = 11,
  kvDateFieldFormatConditionFormulaTypeDatePrefixSeparator = 12,
  kvDateFieldFormatConditionFormulaTypeDateSuffixSeparator = 13,
};

// These cover only how the two halves are joined. A formula for the form of the year, say, goes
// under key 0 of the date enum, in the date format's own collection.
enum KvDateTimeFieldFormatConditionFormulaTypeEnum : LONG {
  kvDateTimeFieldFormatConditionFormulaTypeDateTimeOrder = 0,
  kvDateTimeFieldFormatConditionFormulaTypeDateTimeSeparator = 1,
};

// Colour and font share one set of keys, although IKVXFont has no colour property. Strikeout is
// the key for what IKVXFont calls Strikethrough.
enum KvFontColorConditionFormulaTypeEnum : LONG {
  kvFontColorConditionFormulaTypeColor = 0,
  kvFontColorConditionFormulaTypeName = 1,
  kvFontColorConditionFormulaTypeStyle = 2,
  kvFontColorConditionFormulaTypeSize = 3,
  kvFontColorConditionFormulaTypeStrikeout = 4,
  kvFontColorConditionFormulaTypeUnderline = 5,
};

// Related settings are keyed one by one: CurrencySymbolFormat is 4, CurrencySymbol 9 and
// CurrencyPosition 11, so a formula for one leaves the entries of the others alone.
enum KvNumericFieldFormatConditionFormulaTypeEnum : LONG {
  kvNumericFieldFormatConditionFormulaTypeNDecimalPlaces = 0,
  kvNumericFieldFormatConditionFormulaTypeRoundingFormat = 1,
  kvNumericFieldFormatConditionFormulaTypeEnableUseLeadZero = 2,
  kvNumericFieldFormatConditionFormulaTypeNegativeFormat = 3,
  kvNumericFieldFormatConditionFormulaTypeCurrencySymbolFormat = 4,
  kvNumericFieldFormatConditionFormulaTypeEnableSuppressIfZero = 5,
  kvNumericFieldFormatConditionFormulaTypeThousandsSeparator = 6,
  kvNumericFieldFormatConditionFormulaTypeThousandSymbol = 7,
  kvNumericFieldFormatConditionFormulaTypeDecimalSymbol = 8,
  kvNumericFieldFormatConditionFormulaTypeCurrencySymbol = 9,
  kvNumericFieldFormatConditionFormulaTypeOneCurrencySymbolPerPage = 10,
  kvNumericFieldFormatConditionFormulaTypeCurrencyPosition = 11,
  kvNumericFieldFormatConditionFormulaTypeDisplayReverseSign = 12,
  kvNumericFieldFormatConditionFormulaTypeZeroValueString = 13,
};

// Some names recur in the section and area enum under other numbers: EnableKeepTogether is 1 here
// and 4 there. Use the enumerator of the right enum, not its number.
enum KvObjectFormatConditionFormulaTypeEnum : LONG {
  kvObjectFormatConditionFormulaTypeEnableSuppress = 0,
  kvObjectFormatConditionFormulaTypeEnableKeepTogether = 1,
  kvObjectFormatConditionFormulaTypeEnableCloseAtPageBreak = 2,
  kvObjectFormatConditionFormulaTypeHorizontalAlignment = 3,
  kvObjectFormatConditionFormulaTypeEnableCanGrow = 4,
  kvObjectFormatConditionFormulaTypeToolTipText = 5,
  kvObjectFormatConditionFormulaTypeRotation = 6,
  kvObjectFormatConditionFormulaTypeHyperlink = 7,
  kvObjectFormatConditionFormulaTypeCssClass = 8,
  kvObjectFormatConditionFormulaTypeDisplayString = 9,
  kvObjectFormatConditionFormulaTypeDeltaX = 10,
  kvObjectFormatConditionFormulaTypeDeltaWidth = 11,
};

// The order differs from that of the border keys: 0 is Top here, but the left side there. The
// collection's put_Formula accepts these four values only, so a new margin key also needs that
// check widened.
enum KvPageMarginConditionFormulaTypeEnum : LONG {
  kvPageMarginConditionFormulaTypeTop = 0,
  kvPageMarginConditionFormulaTypeBottom = 1,
  kvPageMarginConditionFormulaTypeLeft = 2,
  kvPageMarginConditionFormulaTypeRight = 3,
};

// The enumerators leave out the word Format that the enum's name has, so a search for the enum's
// full prefix does not find them.
enum KvSectionAreaFormatConditionFormulaTypeEnum : LONG {
  kvSectionAreaConditionFormulaTypeEnableSuppress = 0,
  kvSectionAreaConditionFormulaTypeEnablePrintAtBottomOfPage = 1,
  kvSectionAreaConditionFormulaTypeEnableNewPageAfter = 2,
  kvSectionAreaConditionFormulaTypeEnableNewPageBefore = 3,
  kvSectionAreaConditionFormulaTypeEnableKeepTogether = 4,
  kvSectionAreaConditionFormulaTypeEnableSuppressIfBlank = 5,
  kvSectionAreaConditionFormulaTypeEnableResetPageNumberAfter = 6,
  kvSectionAreaConditionFormulaTypeEnableUnderlaySection = 7,
  kvSectionAreaConditionFormulaTypeBackgroundColor = 8,
  kvSectionAreaConditionFormulaTypeEnableHideForDrillDown = 9,
  kvSectionAreaConditionFormulaTypeGroupNumberPerPage = 10,
  kvSectionAreaConditionFormulaTypeRecordNumberPerPage = 11,
  kvSectionAreaConditionFormulaTypeEnableClampPageFooter = 12,
};

// Two pairs run against the natural order: PMString (5) comes before AMString (6), and
// MinuteSecondSeparator (7) before HourMinuteSeparator (8).
enum KvTimeFieldFormatConditionFormulaTypeEnum : LONG {
  kvTimeFieldFormatConditionFormulaTypeTimeBase = 0,
  kvTimeFieldFormatConditionFormulaTypeAMPMFormat = 1,
  kvTimeFieldFormatConditionFormulaTypeHourFormat = 2,
  kvTimeFieldFormatConditionFormulaTypeMinuteFormat = 3,
  kvTimeFieldFormatConditionFormulaTypeSecondFormat = 4,
  kvTimeFieldFormatConditionFormulaTypePMString = 5,
  kvTimeFieldFormatConditionFormulaTypeAMString = 6,
  kvTimeFieldFormatConditionFormulaTypeMinuteSecondSeparator = 7,
  kvTimeFieldFormatConditionFormulaTypeHourMinuteSeparator = 8,
};

}  // namespace tavrin
