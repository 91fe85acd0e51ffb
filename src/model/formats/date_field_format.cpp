/*
 * Keeps the settings for showing a date as a COM object with a get and a put for each; it formats
 * no date itself. The Description specialisations give the enumerations and the interface their
 * public names and ids. CQXDateFieldFormatProperties holds the values with their defaults and
 * lists them for the generic code in Model, and CQXDateFieldFormat passes each accessor on to the
 * matching field. The settings are independent: no put here looks at another field, so they can be
 * set in any order. ConditionFormulas stands apart, as its getter can make the collection it
 * returns.
 */
#include "tavrin/model/formats/date_field_format.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<KvYearFormatEnum> : Enumeration {
  // COM clients and type libraries know the enumeration by this GUID, so it has to stay the same
  // for as long as the enumeration does.
  static constexpr GUID guid = "{3A4B1B79-AD25-4C24-A4D2-286A92A69E67}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvYearFormatShortYear, u"ShortYear"),
      TAVRIN_CONSTANT(kvYearFormatLongYear, u"LongYear"),
      TAVRIN_CONSTANT(kvYearFormatNoYear, u"NoYear"),
  };
};

template <>
struct Description<KvMonthFormatEnum> : Enumeration {
  static constexpr GUID guid = "{36F2DBD3-7A65-4642-9BD7-A23D0E3921F8}"_guid;
  // The two numeric forms differ in the leading zero: March is 3 in one and 03 in the other. The
  // field below starts with the zero.
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvMonthFormatNumericMonth, u"NumericMonth"),
      TAVRIN_CONSTANT(kvMonthFormatLeadingZeroNumericMonth, u"LeadingZeroNumericMonth"),
      TAVRIN_CONSTANT(kvMonthFormatShortMonth, u"ShortMonth"),
      TAVRIN_CONSTANT(kvMonthFormatLongMonth, u"LongMonth"),
      TAVRIN_CONSTANT(kvMonthFormatNoMonth, u"NoMonth"),
  };
};

template <>
struct Description<KvDayFormatEnum> : Enumeration {
  static constexpr GUID guid = "{6F8162EC-8FDE-48FB-AFC1-3A02E95C07D9}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvDayFormatNumericDay, u"NumericDay"),
      TAVRIN_CONSTANT(kvDayFormatLeadingZeroNumericDay, u"LeadingZeroNumericDay"),
      TAVRIN_CONSTANT(kvDayFormatNoDay, u"NoDay"),
  };
};

template <>
struct Description<KvDateSystemDefaultTypeEnum> : Enumeration {
  static constexpr GUID guid = "{527BF851-E96B-4B59-9C0D-5159CADBA5BC}"_guid;
  // The texts are names in their own right and not always the enumerator without its prefix:
  // kvDateSystemDefaultTypeUseLongDate is LongDate here. A new row needs its text chosen, not
  // derived.
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvDateSystemDefaultTypeUseLongDate, u"LongDate"),
      TAVRIN_CONSTANT(kvDateSystemDefaultTypeUseShortDate, u"ShortDate"),
      TAVRIN_CONSTANT(kvDateSystemDefaultTypeNotUsingDefaults, u"NotUsingDefaults"),
  };
};

template <>
struct Description<KvDateOrderEnum> : Enumeration {
  static constexpr GUID guid = "{1CEF8BB0-D516-4270-9D1F-A42E3B2993F4}"_guid;
  // Gives the order of the parts only. How each part is written, and what stands between them, is
  // held in other properties.
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvDateOrderYearMonthDay, u"YearMonthDay"),
      TAVRIN_CONSTANT(kvDateOrderDayMonthYear, u"DayMonthYear"),
      TAVRIN_CONSTANT(kvDateOrderMonthDayYear, u"MonthDayYear"),
  };
};

template <>
struct Description<KvDayOfWeekTypeEnum> : Enumeration {
  static constexpr GUID guid = "{17ECCA0E-5422-44D5-9EBB-0CBD355465D1}"_guid;
  // The texts leave the enumerators further behind here: kvDayOfWeekTypeNoDayOfWeek is given as
  // NoType.
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvDayOfWeekTypeShort, u"ShortType"),
      TAVRIN_CONSTANT(kvDayOfWeekTypeLong, u"LongType"),
      TAVRIN_CONSTANT(kvDayOfWeekTypeNoDayOfWeek, u"NoType"),
  };
};

template <>
struct Description<KvDayOfWeekPositionEnum> : Enumeration {
  static constexpr GUID guid = "{4616B9FF-BE3F-4915-9B67-95630D484BAB}"_guid;
  // Has no value for a missing day name; that is kvDayOfWeekTypeNoDayOfWeek in the enumeration
  // above.
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvDayOfWeekPositionLeading, u"LeadingPosition"),
      TAVRIN_CONSTANT(kvDayOfWeekPositionTrailing, u"TrailingPosition"),
  };
};

template <>
struct Description<KvDateEraTypeEnum> : Enumeration {
  static constexpr GUID guid = "{36F79633-FE56-43CC-98EE-49358672BE69}"_guid;
  // NoEra is a value like the others, so leaving the era out is a stored choice and not an unset
  // field.
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvDateEraTypeShortEra, u"ShortEra"),
      TAVRIN_CONSTANT(kvDateEraTypeLongEra, u"LongEra"),
      TAVRIN_CONSTANT(kvDateEraTypeNoEra, u"NoEra"),
  };
};

template <>
struct Description<KvDateCalendarTypeEnum> : Enumeration {
  static constexpr GUID guid = "{7BAC93D0-090D-402C-8B69-2969DA50F7ED}"_guid;
  // An enumerator without a row here has no name in this description, so a calendar added to the
  // enumeration needs one too.
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvDateCalendarTypeGregorianCalendar, u"GregorianCalendar"),
      TAVRIN_CONSTANT(kvDateCalendarTypeGregorianUSCalendar, u"GregorianUSCalendar"),
      TAVRIN_CONSTANT(kvDateCalendarTypeJapaneseCalendar, u"JapaneseCalendar"),
      TAVRIN_CONSTANT(kvDateCalendarTypeTaiwaneseCalendar, u"TaiwaneseCalendar"),
      TAVRIN_CONSTANT(kvDateCalendarTypeKoreanCalendar, u"KoreanCalendar"),
      TAVRIN_CONSTANT(kvDateCalendarTypeHijriCalendar, u"HijriCalendar"),
      TAVRIN_CONSTANT(kvDateCalendarTypeThaiCalendar, u"ThaiCalendar"),
      TAVRIN_CONSTANT(kvDateCalendarTypeHebrewCalendar, u"HebrewCalendar"),
      TAVRIN_CONSTANT(kvDateCalendarTypeGregorianMEFrenchCalendar, u"GregorianMEFrenchCalendar"),
      TAVRIN_CONSTANT(kvDateCalendarTypeGregorianArabicCalendar, u"GregorianArabicCalendar"),
      TAVRIN_CONSTANT(kvDateCalendarTypeGregorianXlitEnglishCalendar, u"GregorianXlitEnglishCalendar"),
      TAVRIN_CONSTANT(kvDateCalendarTypeGregorianXlitFrenchCalendar, u"GregorianXlitFrenchCalendar"),
  };
};

template <>
struct Description<IKVXDateFieldFormat> : DualInterface<IKVXDateFieldFormat> {
  // The ids are what late-bound callers use, so a property must keep its number and a new one must
  // take a number not in use. They need not be consecutive: this table goes from 53 to 56.
  static constexpr Slots slots[] = {
      CloneableMembers(u"DateFieldFormat"),
      TAVRIN_PROPERTY(YearFormat, 51, u"The way to display year part of the date."),
      TAVRIN_PROPERTY(MonthFormat, 52, u"The way to display month part of the date."),
      TAVRIN_PROPERTY(DayFormat, 53, u"The way to display day part of the date."),
      TAVRIN_PROPERTY(SystemDefaultType, 56, u"The way to use system date format."),
      TAVRIN_PROPERTY(DateOrder, 57, u"The order of the elements of date to appear."),
      TAVRIN_PROPERTY(DayOfWeekType, 58, u"The format to show the name of the day."),
      TAVRIN_PROPERTY(DayOfWeekSeparator, 59, u"The seperator between the name of the day and the date."),
      TAVRIN_PROPERTY(DayOfWeekPosition, 60, u"Specifies where the name of the day appears."),
      TAVRIN_PROPERTY(DateFirstSeparator, 61, u"The first separator to separate the date elements."),
      TAVRIN_PROPERTY(DateSecondSeparator, 62, u"The second separator to separate the date elements."),
      TAVRIN_PROPERTY(EraType, 63, u"The way to display era/period in the date."),
      TAVRIN_PROPERTY(CalendarType, 64, u"Calendar type for the date."),
      TAVRIN_PROPERTY(DatePrefixSeparator, 65, u"Prefix for the date."),
      TAVRIN_PROPERTY(DateSuffixSeparator, 66, u"Suffix for the date."),
      TAVRIN_PROPERTY(ConditionFormulas, 67, u"Condition formulas used to override date field format properties."),
  };
};

// Read by their names, the starting values put month, day and short year in that order with
// leading zeros and slashes, so 5 March 2024 would be 03/05/24. Each field has the name of its
// property, which ties it to the slot and to the accessors.
struct CQXDateFieldFormatProperties : DataPart<CQXDateFieldFormatProperties, IKVXDateFieldFormat> {
  KvYearFormatEnum YearFormat = kvYearFormatShortYear;
  KvMonthFormatEnum MonthFormat = kvMonthFormatLeadingZeroNumericMonth;
  KvDayFormatEnum DayFormat = kvDayFormatLeadingZeroNumericDay;
  // Starts at the system's short date, while the fields around it hold a full format of their own.
  // Both are stored side by side, and nothing in this struct settles which one counts.
  KvDateSystemDefaultTypeEnum SystemDefaultType = kvDateSystemDefaultTypeUseShortDate;
  KvDateOrderEnum DateOrder = kvDateOrderMonthDayYear;
  KvDayOfWeekTypeEnum DayOfWeekType = kvDayOfWeekTypeNoDayOfWeek;
  // No initialiser, so it starts without text, as do the prefix and the suffix; only the two
  // separators between the date parts begin as a slash.
  CComBSTR DayOfWeekSeparator;
  // Has a value from the start although DayOfWeekType begins with no day name, so turning the name
  // on needs no second put to place it.
  KvDayOfWeekPositionEnum DayOfWeekPosition = kvDayOfWeekPositionLeading;
  CComBSTR DateFirstSeparator = u"/";
  CComBSTR DateSecondSeparator = u"/";
  KvDateEraTypeEnum EraType = kvDateEraTypeNoEra;
  KvDateCalendarTypeEnum CalendarType = kvDateCalendarTypeGregorianCalendar;
  CComBSTR DatePrefixSeparator;
  CComBSTR DateSuffixSeparator;
  // Starts null, and get_ConditionFormulas can fill it on a read. That is why its row in members
  // carries NullWhenEmpty: a collection that was merely looked at would otherwise set this object
  // apart from an untouched one.
  CComPtr<IKVXDateFieldFormatConditionFormulas> ConditionFormulas;

  // Code that works from this table sees only what is listed, so a new field needs a row as well
  // as its accessors. The rows follow their own order, with the enumerations first, then the
  // strings, then the collection, and not the order of the fields above.
  static constexpr Member members[] = {
      TAVRIN_MEMBER(YearFormat),
      TAVRIN_MEMBER(MonthFormat),
      TAVRIN_MEMBER(DayFormat),
      TAVRIN_MEMBER(SystemDefaultType),
      TAVRIN_MEMBER(DateOrder),
      TAVRIN_MEMBER(DayOfWeekType),
      TAVRIN_MEMBER(DayOfWeekPosition),
      TAVRIN_MEMBER(EraType),
      TAVRIN_MEMBER(CalendarType),
      TAVRIN_MEMBER(DayOfWeekSeparator),
      TAVRIN_MEMBER(DateFirstSeparator),
      TAVRIN_MEMBER(DateSecondSeparator),
      TAVRIN_MEMBER(DatePrefixSeparator),
      TAVRIN_MEMBER(DateSuffixSeparator),
      TAVRIN_MEMBER(ConditionFormulas).NullWhenEmpty(),
  };
};

// The fields come from CQXDateFieldFormatProperties by way of Model, so YearFormat inside an
// accessor is the inherited field. Neither base depends on a template parameter here, which is why
// the names work without this->.
class CQXDateFieldFormat final : public Model<IKVXDateFieldFormat, CQXDateFieldFormatProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_DateFieldFormat, .name = u"DateFieldFormat"};
  using Interfaces =
      InterfaceMap<IKVXDateFieldFormat, IDispatch, XmlInterfaces, ISPersistXmlContentReference, IMarshal, IKVXObject>;

  // This pair sets the pattern for the rest: Get and Put receive the field and the caller's
  // argument, and their HRESULT is returned as it is.
  HRESULT get_YearFormat(KvYearFormatEnum* value) override { return Get(YearFormat, value); }
  HRESULT put_YearFormat(KvYearFormatEnum value) override { return Put(YearFormat, value); }
  HRESULT get_MonthFormat(KvMonthFormatEnum* value) override { return Get(MonthFormat, value); }
  HRESULT put_MonthFormat(KvMonthFormatEnum value) override { return Put(MonthFormat, value); }
  HRESULT get_DayFormat(KvDayFormatEnum* value) override { return Get(DayFormat, value); }
  HRESULT put_DayFormat(KvDayFormatEnum value) override { return Put(DayFormat, value); }
  HRESULT get_SystemDefaultType(KvDateSystemDefaultTypeEnum* value) override { return Get(SystemDefaultType, value); }
  // Touches this one field. Choosing kvDateSystemDefaultTypeNotUsingDefaults leaves the year,
  // month and day formats as they were, and putting one of those does not move this away from the
  // short date.
  HRESULT put_SystemDefaultType(KvDateSystemDefaultTypeEnum value) override { return Put(SystemDefaultType, value); }
  HRESULT get_DateOrder(KvDateOrderEnum* value) override { return Get(DateOrder, value); }
  HRESULT put_DateOrder(KvDateOrderEnum value) override { return Put(DateOrder, value); }
  HRESULT get_DayOfWeekType(KvDayOfWeekTypeEnum* value) override { return Get(DayOfWeekType, value); }
  HRESULT put_DayOfWeekType(KvDayOfWeekTypeEnum value) override { return Put(DayOfWeekType, value); }
  // By COM convention the string returned belongs to the caller, who releases it with
  // SysFreeString. The same goes for the other four string getters.
  HRESULT get_DayOfWeekSeparator(BSTR* value) override { return Get(DayOfWeekSeparator, value); }
  HRESULT put_DayOfWeekSeparator(BSTR value) override { return Put(DayOfWeekSeparator, value); }
  HRESULT get_DayOfWeekPosition(KvDayOfWeekPositionEnum* value) override { return Get(DayOfWeekPosition, value); }
  HRESULT put_DayOfWeekPosition(KvDayOfWeekPositionEnum value) override { return Put(DayOfWeekPosition, value); }
  HRESULT get_DateFirstSeparator(BSTR* value) override { return Get(DateFirstSeparator, value); }
  // Changes the first separator alone. To turn 03/05/24 into 03-05-24 a caller has to put "-" here
  // and in DateSecondSeparator; after this put by itself the second is still a slash.
  HRESULT put_DateFirstSeparator(BSTR value) override { return Put(DateFirstSeparator, value); }
  HRESULT get_DateSecondSeparator(BSTR* value) override { return Get(DateSecondSeparator, value); }
  HRESULT put_DateSecondSeparator(BSTR value) override { return Put(DateSecondSeparator, value); }
  HRESULT get_EraType(KvDateEraTypeEnum* value) override { return Get(EraType, value); }
  HRESULT put_EraType(KvDateEraTypeEnum value) override { return Put(EraType, value); }
  HRESULT get_CalendarType(KvDateCalendarTypeEnum* value) override { return Get(CalendarType, value); }
  // Does not adjust EraType: after a change to the Japanese calendar the era is still
  // kvDateEraTypeNoEra unless the caller puts another.
  HRESULT put_CalendarType(KvDateCalendarTypeEnum value) override { return Put(CalendarType, value); }
  HRESULT get_DatePrefixSeparator(BSTR* value) override { return Get(DatePrefixSeparator, value); }
  HRESULT put_DatePrefixSeparator(BSTR value) override { return Put(DatePrefixSeparator, value); }
  HRESULT get_DateSuffixSeparator(BSTR* value) override { return Get(DateSuffixSeparator, value); }
  HRESULT put_DateSuffixSeparator(BSTR value) override { return Put(DateSuffixSeparator, value); }
  // Unlike the other getters this one may change the object, as GetOrCreate is given the field
  // together with the CLSID to create from. Callers can therefore add formulas without first
  // putting a collection.
  HRESULT get_ConditionFormulas(IKVXDateFieldFormatConditionFormulas** value) override {
    return GetOrCreate(ConditionFormulas, CLSID_DateFieldFormatConditionFormulas, value);
  }
  // Replaces the collection as a whole. To change one formula, get the collection and call its
  // put_Formula.
  HRESULT put_ConditionFormulas(IKVXDateFieldFormatConditionFormulas* value) override {
    return Put(ConditionFormulas, value);
  }
};
// The class is defined in this file alone, so this is the one place where ClassOf can be
// instantiated for it.
template ClassObject& ClassOf<CQXDateFieldFormat>();

}  // namespace tavrin
