#pragma once

#include "tavrin/model/formats/condition_formulas.h"

namespace tavrin {

enum KvYearFormatEnum : LONG {
  kvYearFormatShortYear = 0,  // Two digits.
  kvYearFormatLongYear = 1,   // Four digits.
  kvYearFormatNoYear = 2,
};

enum KvMonthFormatEnum : LONG {
  kvMonthFormatNumericMonth = 0,
  kvMonthFormatLeadingZeroNumericMonth = 1,
  kvMonthFormatShortMonth = 2,  // The abbreviated name.
  kvMonthFormatLongMonth = 3,   // The full name.
  kvMonthFormatNoMonth = 4,
};

enum KvDayFormatEnum : LONG {
  kvDayFormatNumericDay = 0,
  kvDayFormatLeadingZeroNumericDay = 1,
  kvDayFormatNoDay = 2,
};

enum KvDateSystemDefaultTypeEnum : LONG {
  kvDateSystemDefaultTypeUseLongDate = 0,
  kvDateSystemDefaultTypeUseShortDate = 1,
  kvDateSystemDefaultTypeNotUsingDefaults = 2,
};

enum KvDateOrderEnum : LONG {
  kvDateOrderYearMonthDay = 0,
  kvDateOrderDayMonthYear = 1,
  kvDateOrderMonthDayYear = 2,
};

enum KvDayOfWeekTypeEnum : LONG {
  kvDayOfWeekTypeShort = 0,
  kvDayOfWeekTypeLong = 1,
  kvDayOfWeekTypeNoDayOfWeek = 2,
};

enum KvDayOfWeekPositionEnum : LONG {
  kvDayOfWeekPositionLeading = 0,
  kvDayOfWeekPositionTrailing = 1,
};

enum KvDateEraTypeEnum : LONG {
  kvDateEraTypeShortEra = 0,
  kvDateEraTypeLongEra = 1,
  kvDateEraTypeNoEra = 2,
};

enum KvDateCalendarTypeEnum : LONG {
  kvDateCalendarTypeGregorianCalendar = 1,
  kvDateCalendarTypeGregorianUSCalendar = 2,
  kvDateCalendarTypeJapaneseCalendar = 3,
  kvDateCalendarTypeTaiwaneseCalendar = 4,
  kvDateCalendarTypeKoreanCalendar = 5,
  kvDateCalendarTypeHijriCalendar = 6,
  kvDateCalendarTypeThaiCalendar = 7,
  kvDateCalendarTypeHebrewCalendar = 8,
  kvDateCalendarTypeGregorianMEFrenchCalendar = 9,
  kvDateCalendarTypeGregorianArabicCalendar = 10,
  kvDateCalendarTypeGregorianXlitEnglishCalendar = 11,
  kvDateCalendarTypeGregorianXlitFrenchCalendar = 12,
};

inline constexpr CLSID CLSID_DateFieldFormat = "{38D5C35C-7229-4637-93C9-07B2EAF333F0}"_guid;

// How a date is shown.
struct IKVXDateFieldFormat : ICloneable<IKVXDateFieldFormat> {
  static constexpr IID iid = "{1FDA2352-0393-4D0D-8D4B-3942EE0B2093}"_guid;

  // The form of each of the three parts.
  virtual HRESULT get_YearFormat(KvYearFormatEnum* value) = 0;
  virtual HRESULT put_YearFormat(KvYearFormatEnum value) = 0;
  virtual HRESULT get_MonthFormat(KvMonthFormatEnum* value) = 0;
  virtual HRESULT put_MonthFormat(KvMonthFormatEnum value) = 0;
  virtual HRESULT get_DayFormat(KvDayFormatEnum* value) = 0;
  virtual HRESULT put_DayFormat(KvDayFormatEnum value) = 0;
  // Whether one of the system's formats is used instead of the other properties; its short one at first.
  virtual HRESULT get_SystemDefaultType(KvDateSystemDefaultTypeEnum* value) = 0;
  virtual HRESULT put_SystemDefaultType(KvDateSystemDefaultTypeEnum value) = 0;
  // The order of the three parts.
  virtual HRESULT get_DateOrder(KvDateOrderEnum* value) = 0;
  virtual HRESULT put_DateOrder(KvDateOrderEnum value) = 0;
  // The name of the day: its form, the text between it and the date, and its side of the date.
  virtual HRESULT get_DayOfWeekType(KvDayOfWeekTypeEnum* value) = 0;
  virtual HRESULT put_DayOfWeekType(KvDayOfWeekTypeEnum value) = 0;
  virtual HRESULT get_DayOfWeekSeparator(BSTR* value) = 0;
  virtual HRESULT put_DayOfWeekSeparator(BSTR value) = 0;
  virtual HRESULT get_DayOfWeekPosition(KvDayOfWeekPositionEnum* value) = 0;
  virtual HRESULT put_DayOfWeekPosition(KvDayOfWeekPositionEnum value) = 0;
  // The texts between the three parts; "/" at first.
  virtual HRESULT get_DateFirstSeparator(BSTR* value) = 0;
  virtual HRESULT put_DateFirstSeparator(BSTR value) = 0;
  virtual HRESULT get_DateSecondSeparator(BSTR* value) = 0;
  virtual HRESULT put_DateSecondSeparator(BSTR value) = 0;
  // The form of the era.
  virtual HRESULT get_EraType(KvDateEraTypeEnum* value) = 0;
  virtual HRESULT put_EraType(KvDateEraTypeEnum value) = 0;
  // The calendar in which the date is given.
  virtual HRESULT get_CalendarType(KvDateCalendarTypeEnum* value) = 0;
  virtual HRESULT put_CalendarType(KvDateCalendarTypeEnum value) = 0;
  // The texts before and after the date.
  virtual HRESULT get_DatePrefixSeparator(BSTR* value) = 0;
  virtual HRESULT put_DatePrefixSeparator(BSTR value) = 0;
  virtual HRESULT get_DateSuffixSeparator(BSTR* value) = 0;
  virtual HRESULT put_DateSuffixSeparator(BSTR value) = 0;
  // Formulas that override the above for each record. Created by the first get.
  virtual HRESULT get_ConditionFormulas(IKVXDateFieldFormatConditionFormulas** value) = 0;
  virtual HRESULT put_ConditionFormulas(IKVXDateFieldFormatConditionFormulas* value) = 0;
};

}  // namespace tavrin
