#include "tavrin/model/formats/condition_formula.h"

#include "framework/model/model.h"
#include "siblings/enumerations.h"

namespace tavrin {

template <>
struct Description<IKVXConditionFormula> : DualInterface<IKVXConditionFormula> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"ConditionFormula"),
      TAVRIN_PROPERTY(Syntax, 1, u"Formula syntax"),
      TAVRIN_PROPERTY(Text, 2, u"Formula text"),
      TAVRIN_PROPERTY(FormulaNullTreatment, 3, u"property FormulaNullTreatment"),
  };
};

struct CConditionFormulaData : DataPart<CConditionFormulaData, IKVXConditionFormula> {
  CComBSTR Text;
  KvFormulaSyntaxEnum Syntax = kvFormulaSyntaxKorvel;
  KvFormulaNullTreatmentEnum FormulaNullTreatment = kvFormulaNullTreatmentException;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(Syntax),
      TAVRIN_MEMBER(Text),
      TAVRIN_MEMBER(FormulaNullTreatment),
  };
};

class CConditionFormula final : public Model<IKVXConditionFormula, CConditionFormulaData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_ConditionFormula, .name = u"ConditionFormula", .registryHelp = u"C0nditionFormula Class"};
  using Interfaces =
      InterfaceMap<IKVXConditionFormula, IDispatch, XmlInterfaces, ISupportErrorInfo, IMarshal, IKVXObject>;

  HRESULT get_Syntax(KvFormulaSyntaxEnum* value) override { return Get(Syntax, value); }
  HRESULT put_Syntax(KvFormulaSyntaxEnum value) override { return Put(Syntax, value); }
  HRESULT get_Text(BSTR* value) override { return Get(Text, value); }
  HRESULT put_Text(BSTR value) override { return Put(Text, value); }
  HRESULT get_FormulaNullTreatment(KvFormulaNullTreatmentEnum* value) override {
    return Get(FormulaNullTreatment, value);
  }
  HRESULT put_FormulaNullTreatment(KvFormulaNullTreatmentEnum value) override {
    return Put(FormulaNullTreatment, value);
  }
};
template ClassObject& ClassOf<CConditionFormula>();

}  // namespace tavrin
