#include "tavrin/model/objects/field_object.h"

#include "model/objects/report_object_impl.h"
#include "siblings/enumerations.h"

namespace tavrin {

template <>
struct Description<IKVXFieldObject> : DualInterface<IKVXFieldObject, IKVXReportObject> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(DataSource, 0x33, u"The formula form of the field name."),
      TAVRIN_PROPERTY(FontColor, 0x34, u"The font properties for the field."),
      TAVRIN_PROPERTY(FieldFormat, 0x35, u"The format of the field object."),
      TAVRIN_PROPERTY(FieldValueType, 0x37, u"The value type of the field."),
      TAVRIN_PROPERTY(DataSourceName, 0x38, u"The formula form of the field name."),
  };
};

struct CQXFieldObjectProperties : DataPart<CQXFieldObjectProperties, IKVXFieldObject, IKVXReportObjectImplData> {
  CComBSTR DataSource;
  CComPtr<IKVXFieldFormat> FieldFormat;
  CComPtr<IKVXFontColor> FontColor;
  KvFieldValueTypeEnum FieldValueType = kvFieldValueTypeUnknown;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(DataSource),
      TAVRIN_MEMBER(FieldFormat),
      TAVRIN_MEMBER(FontColor),
      TAVRIN_MEMBER(FieldValueType),
  };
};

class CQXFieldObject final
    : public IKVXReportObjectImpl<kvReportObjectKindField, IKVXFieldObject, CQXFieldObjectProperties, lineOfText> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_FieldObject, .name = u"FieldObject"};
  using Interfaces = InterfaceMap<IKVXReportObject, IKVXFieldObject, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_DataSource(BSTR* value) override { return Get(DataSource, value); }
  HRESULT put_DataSource(BSTR value) override { return Put(DataSource, value); }
  HRESULT get_FontColor(IKVXFontColor** value) override { return Get(FontColor, value); }
  HRESULT put_FontColor(IKVXFontColor* value) override { return Put(FontColor, value); }
  HRESULT get_FieldFormat(IKVXFieldFormat** value) override {
    return GetOrCreate(FieldFormat, CLSID_FieldFormat, value, {.failureName = u"FieldFormat"});
  }
  HRESULT put_FieldFormat(IKVXFieldFormat* value) override { return Put(FieldFormat, value); }
  HRESULT get_FieldValueType(KvFieldValueTypeEnum* value) override { return Get(FieldValueType, value); }
  HRESULT put_FieldValueType(KvFieldValueTypeEnum value) override { return Put(FieldValueType, value); }
  HRESULT get_DataSourceName(BSTR* value) override { return get_DataSource(value); }
  HRESULT put_DataSourceName(BSTR value) override { return put_DataSource(value); }
};
template ClassObject& ClassOf<CQXFieldObject>();

}  // namespace tavrin
