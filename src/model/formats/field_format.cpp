#include "tavrin/model/formats/field_format.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXFieldFormat> : DualInterface<IKVXFieldFormat> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"FieldFormat"),
      TAVRIN_PROPERTY(CommonFormat, 1, u"The CommonFormat for the field."),
      TAVRIN_PROPERTY(BooleanFormat, 2, u"The BooleanFormat for the field."),
      TAVRIN_PROPERTY(NumericFormat, 3, u"The NumericFormat for the field."),
      TAVRIN_PROPERTY(DateFormat, 4, u"The DateFormat for the field."),
      TAVRIN_PROPERTY(TimeFormat, 5, u"The TimeFormat for the field."),
      TAVRIN_PROPERTY(DateTimeFormat, 6, u"The DateTimeFormat for the field."),
      TAVRIN_PROPERTY(StringFormat, 9, u"The StringFormat for the field."),
  };
};

struct CQXFieldFormatProperties : DataPart<CQXFieldFormatProperties, IKVXFieldFormat> {
  CComPtr<IKVXCommonFieldFormat> CommonFormat;
  CComPtr<IKVXBooleanFieldFormat> BooleanFormat;
  CComPtr<IKVXNumericFieldFormat> NumericFormat;
  CComPtr<IKVXDateFieldFormat> DateFormat;
  CComPtr<IKVXTimeFieldFormat> TimeFormat;
  CComPtr<IKVXDateTimeFieldFormat> DateTimeFormat;
  CComPtr<IKVXStringFieldFormat> StringFormat;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(CommonFormat),  TAVRIN_MEMBER(DateFormat), TAVRIN_MEMBER(NumericFormat),
      TAVRIN_MEMBER(BooleanFormat), TAVRIN_MEMBER(TimeFormat), TAVRIN_MEMBER(DateTimeFormat),
      TAVRIN_MEMBER(StringFormat),
  };
};

class CQXFieldFormat final : public Model<IKVXFieldFormat, CQXFieldFormatProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_FieldFormat, .name = u"FieldFormat"};
  using Interfaces =
      InterfaceMap<IKVXFieldFormat, IDispatch, XmlInterfaces, ISPersistXmlContentReference, IMarshal, IKVXObject>;

  HRESULT get_CommonFormat(IKVXCommonFieldFormat** value) override {
    return GetOrCreate(CommonFormat, CLSID_CommonFieldFormat, value, {.failureName = u"CommonFieldFormat"});
  }
  HRESULT put_CommonFormat(IKVXCommonFieldFormat* value) override { return Put(CommonFormat, value); }
  HRESULT get_BooleanFormat(IKVXBooleanFieldFormat** value) override {
    return GetOrCreate(BooleanFormat, CLSID_BooleanFieldFormat, value, {.failureName = u"BooleanFieldFormat"});
  }
  HRESULT put_BooleanFormat(IKVXBooleanFieldFormat* value) override { return Put(BooleanFormat, value); }
  HRESULT get_NumericFormat(IKVXNumericFieldFormat** value) override {
    return GetOrCreate(NumericFormat, CLSID_NumericFieldFormat, value, {.failureName = u"NumericFieldFormat"});
  }
  HRESULT put_NumericFormat(IKVXNumericFieldFormat* value) override { return Put(NumericFormat, value); }
  HRESULT get_DateFormat(IKVXDateFieldFormat** value) override {
    return GetOrCreate(DateFormat, CLSID_DateFieldFormat, value, {.failureName = u"DateFieldFormat"});
  }
  HRESULT put_DateFormat(IKVXDateFieldFormat* value) override { return Put(DateFormat, value); }
  HRESULT get_TimeFormat(IKVXTimeFieldFormat** value) override {
    return GetOrCreate(TimeFormat, CLSID_TimeFieldFormat, value, {.failureName = u"TimeFieldFormat"});
  }
  HRESULT put_TimeFormat(IKVXTimeFieldFormat* value) override { return Put(TimeFormat, value); }
  HRESULT get_DateTimeFormat(IKVXDateTimeFieldFormat** value) override {
    return GetOrCreate(DateTimeFormat, CLSID_DateTimeFieldFormat, value, {.failureName = u"DateTimeFieldFormat"});
  }
  HRESULT put_DateTimeFormat(IKVXDateTimeFieldFormat* value) override { return Put(DateTimeFormat, value); }
  HRESULT get_StringFormat(IKVXStringFieldFormat** value) override {
    return GetOrCreate(StringFormat, CLSID_StringFieldFormat, value, {.failureName = u"StringFieldFormat"});
  }
  HRESULT put_StringFormat(IKVXStringFieldFormat* value) override { return Put(StringFormat, value); }
};
template ClassObject& ClassOf<CQXFieldFormat>();

}  // namespace tavrin
