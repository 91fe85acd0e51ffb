#include "tavrin/model/formats/date_time_field_format.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<KvDateTimeOrderEnum> : Enumeration {
  static constexpr GUID guid = "{8DDC1E5B-0E24-403E-9BF9-9A12EBBE3A92}"_guid;
  static constexpr LPCOLESTR help = u"Specifies the order in which the elements of your date/time field to appear.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvDateTimeOrderDateThenTime, u"DateThenTime"),
      TAVRIN_CONSTANT(kvDateTimeOrderTimeThenDate, u"TimeThenDate"),
      TAVRIN_CONSTANT(kvDateTimeOrderDateOnly, u"DateOnly"),
      TAVRIN_CONSTANT(kvDateTimeOrderTimeOnly, u"TimeOnly"),
  };
};

template <>
struct Description<IKVXDateTimeFieldFormat> : DualInterface<IKVXDateTimeFieldFormat> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"DateTimeFieldFormat"),
      TAVRIN_PROPERTY(DateTimeOrder, 51, u"The order in which the elements of your datetime field to appear."),
      TAVRIN_PROPERTY(DateTimeSeparator, 52, u"The separator between the date and time."),
      TAVRIN_PROPERTY(ConditionFormulas, 53,
                      u"Condition formulas used to override properties of datetime field format."),
  };
};

struct CQXDateTimeFieldFormatProperties : DataPart<CQXDateTimeFieldFormatProperties, IKVXDateTimeFieldFormat> {
  KvDateTimeOrderEnum DateTimeOrder = kvDateTimeOrderDateThenTime;
  CComBSTR DateTimeSeparator = u"  ";
  CComPtr<IKVXDateTimeFieldFormatConditionFormulas> ConditionFormulas;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(DateTimeSeparator),
      TAVRIN_MEMBER(DateTimeOrder),
      TAVRIN_MEMBER(ConditionFormulas).NullWhenEmpty(),
  };
};

class CQXDateTimeFieldFormat final : public Model<IKVXDateTimeFieldFormat, CQXDateTimeFieldFormatProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_DateTimeFieldFormat, .name = u"DateTimeFieldFormat"};
  using Interfaces = InterfaceMap<IKVXDateTimeFieldFormat, IDispatch, XmlInterfaces, ISPersistXmlContentReference,
                                  IMarshal, IKVXObject>;

  HRESULT get_DateTimeOrder(KvDateTimeOrderEnum* value) override { return Get(DateTimeOrder, value); }
  HRESULT put_DateTimeOrder(KvDateTimeOrderEnum value) override { return Put(DateTimeOrder, value); }
  HRESULT get_DateTimeSeparator(BSTR* value) override { return Get(DateTimeSeparator, value); }
  HRESULT put_DateTimeSeparator(BSTR value) override { return Put(DateTimeSeparator, value); }
  HRESULT get_ConditionFormulas(IKVXDateTimeFieldFormatConditionFormulas** value) override {
    return GetOrCreate(ConditionFormulas, CLSID_DateTimeFieldFormatConditionFormulas, value);
  }
  HRESULT put_ConditionFormulas(IKVXDateTimeFieldFormatConditionFormulas* value) override {
    return Put(ConditionFormulas, value);
  }
};
template ClassObject& ClassOf<CQXDateTimeFieldFormat>();

}  // namespace tavrin
