#include "tavrin/model/formats/boolean_field_format.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<KvBooleanOutputFormatEnum> : Enumeration {
  static constexpr GUID guid = "{0F90C77F-BC98-47CA-A806-D10A8506BE1F}"_guid;
  static constexpr LPCOLESTR help = u"Specifies boolean value format.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvBooleanOutputFormatTrueOrFalse, u"TrueOrFalse", u"True or False."),
      TAVRIN_CONSTANT(kvBooleanOutputFormatTOrF, u"TOrF", u"T for True, F for False."),
      TAVRIN_CONSTANT(kvBooleanOutputFormatYesOrNo, u"YesOrNo", u"Yes for True, No for False."),
      TAVRIN_CONSTANT(kvBooleanOutputFormatYOrN, u"YOrN", u"Y for True, N for False."),
      TAVRIN_CONSTANT(kvBooleanOutputFormatOneOrZero, u"OneOrZero", u"One for True, Zero for False."),
  };
};

template <>
struct Description<IKVXBooleanFieldFormat> : DualInterface<IKVXBooleanFieldFormat> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"BooleanFieldFormat"),
      TAVRIN_PROPERTY(OutputFormat, 51, u"Output format for the boolean value."),
      TAVRIN_PROPERTY(ConditionFormulas, 54, u"Condition formulas to override default boolean field format values."),
  };
};

struct CQXBooleanFieldFormatData : DataPart<CQXBooleanFieldFormatData, IKVXBooleanFieldFormat> {
  KvBooleanOutputFormatEnum OutputFormat = kvBooleanOutputFormatTrueOrFalse;
  CComPtr<IKVXBooleanFieldFormatConditionFormulas> ConditionFormulas;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(OutputFormat),
      TAVRIN_MEMBER(ConditionFormulas).NullWhenEmpty(),
  };
};

class CQXBooleanFieldFormat final : public Model<IKVXBooleanFieldFormat, CQXBooleanFieldFormatData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_BooleanFieldFormat, .name = u"BooleanFieldFormat"};
  using Interfaces = InterfaceMap<IKVXBooleanFieldFormat, IDispatch, XmlInterfaces, ISPersistXmlContentReference,
                                  IMarshal, IKVXObject>;

  HRESULT get_OutputFormat(KvBooleanOutputFormatEnum* value) override { return Get(OutputFormat, value); }
  HRESULT put_OutputFormat(KvBooleanOutputFormatEnum value) override { return Put(OutputFormat, value); }
  HRESULT get_ConditionFormulas(IKVXBooleanFieldFormatConditionFormulas** value) override {
    return GetOrCreate(ConditionFormulas, CLSID_BooleanFieldFormatConditionFormulas, value);
  }
  HRESULT put_ConditionFormulas(IKVXBooleanFieldFormatConditionFormulas* value) override {
    return Put(ConditionFormulas, value);
  }
};
template ClassObject& ClassOf<CQXBooleanFieldFormat>();

}  // namespace tavrin
