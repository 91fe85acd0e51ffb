#pragma once

#include "tavrin/model/formats/condition_formulas.h"

namespace tavrin {

enum KvTimeBaseEnum : LONG {
  kvTimeBase12Hour = 0,
  kvTimeBase24Hour = 1,
};

enum KvAMPMFormatEnum : LONG {
  kvAMPMFormatBefore = 0,
  kvAMPMFormatAfter = 1,
};

enum KvHourFormatEnum : LONG {
  kvHourFormatNumericHour = 0,
  kvHourFormatNoLeadingZeroNumericHour = 1,
  kvHourFormatNoHour = 2,
};

enum KvMinuteFormatEnum : LONG {
  kvMinuteFormatNumericMinute = 0,
  kvMinuteFormatNoLeadingZeroNumericMinute = 1,
  kvMinuteFormatNoMinute = 2,
};

enum KvSecondFormatEnum : LONG {
  kvSecondFormatNumericSecond = 0,
  kvSecondFormatNoLeadingZeroNumericSecond = 1,
  kvSecondFormatNoSecond = 2,
};

inline constexpr CLSID CLSID_TimeFieldFormat = "{86839C3D-D592-40AA-8BD6-5D53733D642F}"_guid;

// How a time of day is shown.
struct IKVXTimeFieldFormat : ICloneable<IKVXTimeFieldFormat> {
  static constexpr IID iid = "{5B4A3664-90E1-486F-A811-5CEDD81810FF}"_guid;

  // The 12-hour or the 24-hour clock.
  virtual HRESULT get_TimeBase(KvTimeBaseEnum* value) = 0;
  virtual HRESULT put_TimeBase(KvTimeBaseEnum value) = 0;
  // On which side of the time AMString or PMString stands.
  virtual HRESULT get_AMPMFormat(KvAMPMFormatEnum* value) = 0;
  virtual HRESULT put_AMPMFormat(KvAMPMFormatEnum value) = 0;
  // The form of each of the three parts.
  virtual HRESULT get_HourFormat(KvHourFormatEnum* value) = 0;
  virtual HRESULT put_HourFormat(KvHourFormatEnum value) = 0;
  virtual HRESULT get_MinuteFormat(KvMinuteFormatEnum* value) = 0;
  virtual HRESULT put_MinuteFormat(KvMinuteFormatEnum value) = 0;
  virtual HRESULT get_SecondFormat(KvSecondFormatEnum* value) = 0;
  virtual HRESULT put_SecondFormat(KvSecondFormatEnum value) = 0;
  // The marks of the hours after and before noon; " PM" and " AM" at first.
  virtual HRESULT get_PMString(BSTR* value) = 0;
  virtual HRESULT put_PMString(BSTR value) = 0;
  virtual HRESULT get_AMString(BSTR* value) = 0;
  virtual HRESULT put_AMString(BSTR value) = 0;
  // The texts between the parts; ":" at first.
  virtual HRESULT get_MinuteSecondSeparator(BSTR* value) = 0;
  virtual HRESULT put_MinuteSecondSeparator(BSTR value) = 0;
  virtual HRESULT get_HourMinuteSeparator(BSTR* value) = 0;
  virtual HRESULT put_HourMinuteSeparator(BSTR value) = 0;
  // Formulas that override the above for each record. Created by the first get.
  virtual HRESULT get_ConditionFormulas(IKVXTimeFieldFormatConditionFormulas** value) = 0;
  virtual HRESULT put_ConditionFormulas(IKVXTimeFieldFormatConditionFormulas* value) = 0;
};

}  // namespace tavrin
