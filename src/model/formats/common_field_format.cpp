#include "tavrin/model/formats/common_field_format.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXCommonFieldFormat> : DualInterface<IKVXCommonFieldFormat> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"CommonFieldFormat"),
      TAVRIN_PROPERTY(EnableSuppressIfDuplicated, 1, u"If true, duplicate field values are not printed."),
      TAVRIN_PROPERTY(EnableSystemDefault, 2, u"If true, use system default format."),
      TAVRIN_PROPERTY(ConditionFormulas, 3, u"Condition formulas used to override common field format values."),
  };
};

struct CQXCommonFieldFormatProperties : DataPart<CQXCommonFieldFormatProperties, IKVXCommonFieldFormat> {
  RawFlag EnableSuppressIfDuplicated = false;
  RawFlag EnableSystemDefault = true;
  CComPtr<IKVXCommonFieldFormatConditionFormulas> ConditionFormulas;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(EnableSuppressIfDuplicated).Element(u"SuppressIfDuplicated"),
      TAVRIN_MEMBER(EnableSystemDefault).Element(u"UseSystemDefault"),
      TAVRIN_MEMBER(ConditionFormulas).NullWhenEmpty(),
  };
};

class CQXCommonFieldFormat final : public Model<IKVXCommonFieldFormat, CQXCommonFieldFormatProperties> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_CommonFieldFormat, .name = u"CommonFieldFormat", .registryHelp = u"C0mmonFieldFormat Class"};
  using Interfaces = InterfaceMap<IKVXCommonFieldFormat, IDispatch, ISupportErrorInfo, XmlInterfaces,
                                  ISPersistXmlContentReference, IMarshal, IKVXObject>;

  HRESULT get_EnableSuppressIfDuplicated(VARIANT_BOOL* value) override {
    return Get(EnableSuppressIfDuplicated, value);
  }
  HRESULT put_EnableSuppressIfDuplicated(VARIANT_BOOL value) override { return Put(EnableSuppressIfDuplicated, value); }
  HRESULT get_EnableSystemDefault(VARIANT_BOOL* value) override { return Get(EnableSystemDefault, value); }
  HRESULT put_EnableSystemDefault(VARIANT_BOOL value) override { return Put(EnableSystemDefault, value); }
  HRESULT get_ConditionFormulas(IKVXCommonFieldFormatConditionFormulas** value) override {
    return GetOrCreate(ConditionFormulas, CLSID_CommonFieldFormatConditionFormulas, value);
  }
  HRESULT put_ConditionFormulas(IKVXCommonFieldFormatConditionFormulas* value) override {
    return Put(ConditionFormulas, value);
  }
};
template ClassObject& ClassOf<CQXCommonFieldFormat>();

}  // namespace tavrin
