#include "tavrin/model/formats/time_field_format.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<KvTimeBaseEnum> : Enumeration {
  static constexpr GUID guid = "{E86C39FB-14D8-43E2-8FB4-6A01031E1B31}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvTimeBase12Hour, u"12Hour"),
      TAVRIN_CONSTANT(kvTimeBase24Hour, u"24Hour"),
  };
};

template <>
struct Description<KvAMPMFormatEnum> : Enumeration {
  static constexpr GUID guid = "{4940EF5E-964C-4F0F-B4A0-BEEF26353BBC}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvAMPMFormatBefore, u"Before"),
      TAVRIN_CONSTANT(kvAMPMFormatAfter, u"After"),
  };
};

template <>
struct Description<KvHourFormatEnum> : Enumeration {
  static constexpr GUID guid = "{20F14B48-8D00-4E9D-AFA6-F18E22F7B65D}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvHourFormatNumericHour, u"NumericHour"),
      TAVRIN_CONSTANT(kvHourFormatNoLeadingZeroNumericHour, u"NoLeadingZeroNumericHour"),
      TAVRIN_CONSTANT(kvHourFormatNoHour, u"NoHour"),
  };
};

template <>
struct Description<KvMinuteFormatEnum> : Enumeration {
  static constexpr GUID guid = "{8FA51819-8046-4B80-8E20-820A7946AE14}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvMinuteFormatNumericMinute, u"NumericMinute"),
      TAVRIN_CONSTANT(kvMinuteFormatNoLeadingZeroNumericMinute, u"NoLeadingZeroNumericMinute"),
      TAVRIN_CONSTANT(kvMinuteFormatNoMinute, u"NoMinute"),
  };
};

template <>
struct Description<KvSecondFormatEnum> : Enumeration {
  static constexpr GUID guid = "{E8249AE5-21F3-4B4D-B703-B5762F63E4FC}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvSecondFormatNumericSecond, u"NumericSecond"),
      TAVRIN_CONSTANT(kvSecondFormatNoLeadingZeroNumericSecond, u"NoLeadingZeroNumericSecond"),
      TAVRIN_CONSTANT(kvSecondFormatNoSecond, u"NoSecond"),
  };
};

template <>
struct Description<IKVXTimeFieldFormat> : DualInterface<IKVXTimeFieldFormat> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"TimeFieldFormat"),
      TAVRIN_PROPERTY(TimeBase, 51, u"The time base."),
      TAVRIN_PROPERTY(AMPMFormat, 52, u"The AM/PM symbol position."),
      TAVRIN_PROPERTY(HourFormat, 53, u"Format for hour display."),
      TAVRIN_PROPERTY(MinuteFormat, 54, u"Format for minute display."),
      TAVRIN_PROPERTY(SecondFormat, 55, u"Format for second display."),
      TAVRIN_PROPERTY(PMString, 56, u"The string to identify the time between noon and midnight."),
      TAVRIN_PROPERTY(AMString, 57, u"The string to identify the time between midnight and noon."),
      TAVRIN_PROPERTY(MinuteSecondSeparator, 58, u"The separator to separate minutes and seconds."),
      TAVRIN_PROPERTY(HourMinuteSeparator, 59, u"The separator to separate hours and minutes."),
      TAVRIN_PROPERTY(ConditionFormulas, 60, u"Condition formulas used to override properties of time field format."),
  };
};

struct CQXTimeFieldFormatProperties : DataPart<CQXTimeFieldFormatProperties, IKVXTimeFieldFormat> {
  KvTimeBaseEnum TimeBase = kvTimeBase12Hour;
  KvAMPMFormatEnum AMPMFormat = kvAMPMFormatAfter;
  KvHourFormatEnum HourFormat = kvHourFormatNumericHour;
  KvMinuteFormatEnum MinuteFormat = kvMinuteFormatNumericMinute;
  KvSecondFormatEnum SecondFormat = kvSecondFormatNumericSecond;
  CComBSTR PMString = u" PM";
  CComBSTR AMString = u" AM";
  CComBSTR MinuteSecondSeparator = u":";
  CComBSTR HourMinuteSeparator = u":";
  CComPtr<IKVXTimeFieldFormatConditionFormulas> ConditionFormulas;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(HourMinuteSeparator),
      TAVRIN_MEMBER(MinuteSecondSeparator),
      TAVRIN_MEMBER(AMString),
      TAVRIN_MEMBER(PMString),
      TAVRIN_MEMBER(SecondFormat),
      TAVRIN_MEMBER(MinuteFormat),
      TAVRIN_MEMBER(HourFormat),
      TAVRIN_MEMBER(AMPMFormat),
      TAVRIN_MEMBER(TimeBase),
      TAVRIN_MEMBER(ConditionFormulas).NullWhenEmpty(),
  };
};

class CQXTimeFieldFormat final : public Model<IKVXTimeFieldFormat, CQXTimeFieldFormatProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_TimeFieldFormat, .name = u"TimeFieldFormat"};
  using Interfaces =
      InterfaceMap<IKVXTimeFieldFormat, IDispatch, XmlInterfaces, ISPersistXmlContentReference, IMarshal, IKVXObject>;

  HRESULT get_TimeBase(KvTimeBaseEnum* value) override { return Get(TimeBase, value); }
  HRESULT put_TimeBase(KvTimeBaseEnum value) override { return Put(TimeBase, value); }
  HRESULT get_AMPMFormat(KvAMPMFormatEnum* value) override { return Get(AMPMFormat, value); }
  HRESULT put_AMPMFormat(KvAMPMFormatEnum value) override { return Put(AMPMFormat, value); }
  HRESULT get_HourFormat(KvHourFormatEnum* value) override { return Get(HourFormat, value); }
  HRESULT put_HourFormat(KvHourFormatEnum value) override { return Put(HourFormat, value); }
  HRESULT get_MinuteFormat(KvMinuteFormatEnum* value) override { return Get(MinuteFormat, value); }
  HRESULT put_MinuteFormat(KvMinuteFormatEnum value) override { return Put(MinuteFormat, value); }
  HRESULT get_SecondFormat(KvSecondFormatEnum* value) override { return Get(SecondFormat, value); }
  HRESULT put_SecondFormat(KvSecondFormatEnum value) override { return Put(SecondFormat, value); }
  HRESULT get_PMString(BSTR* value) override { return Get(PMString, value); }
  HRESULT put_PMString(BSTR value) override { return Put(PMString, value); }
  HRESULT get_AMString(BSTR* value) override { return Get(AMString, value); }
  HRESULT put_AMString(BSTR value) override { return Put(AMString, value); }
  HRESULT get_MinuteSecondSeparator(BSTR* value) override { return Get(MinuteSecondSeparator, value); }
  HRESULT put_MinuteSecondSeparator(BSTR value) override { return Put(MinuteSecondSeparator, value); }
  HRESULT get_HourMinuteSeparator(BSTR* value) override { return Get(HourMinuteSeparator, value); }
  HRESULT put_HourMinuteSeparator(BSTR value) override { return Put(HourMinuteSeparator, value); }
  HRESULT get_ConditionFormulas(IKVXTimeFieldFormatConditionFormulas** value) override {
    return GetOrCreate(ConditionFormulas, CLSID_TimeFieldFormatConditionFormulas, value);
  }
  HRESULT put_ConditionFormulas(IKVXTimeFieldFormatConditionFormulas* value) override {
    return Put(ConditionFormulas, value);
  }
};
template ClassObject& ClassOf<CQXTimeFieldFormat>();

}  // namespace tavrin
