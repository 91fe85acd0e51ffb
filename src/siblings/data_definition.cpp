#include "tavrin/siblings/data_definition.h"

#include "siblings/sibling.h"

namespace tavrin {

template <>
struct Description<IKVXDataDefinition> : DravikInterface<IKVXDataDefinition> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"Other"),       TAVRIN_PROPERTY(SummaryFields, 1), TAVRIN_PROPERTY(Groups, 2),
      TAVRIN_PROPERTY(Sorts, 3),        TAVRIN_PROPERTY(FormulaFields, 4), TAVRIN_PROPERTY(ParameterFields, 5),
      TAVRIN_PROPERTY(RecordFilter, 6), TAVRIN_PROPERTY(GroupFilter, 7),   TAVRIN_PROPERTY(RunningTotalFields, 8),
      TAVRIN_PROPERTY(ViewFilter, 9),
  };
};

struct DataDefinitionData : DataPart<DataDefinitionData, IKVXDataDefinition> {
  // The re-mapped copy reads these parts, which are there from the start so that it leaves its source as it was.
  CComPtr<IKVXFields> SummaryFields = New<IKVXFields>(CLSID_Fields);
  CComPtr<IKVXGroups> Groups = New<IKVXGroups>(CLSID_Groups);
  CComPtr<IKVXSorts> Sorts = New<IKVXSorts>(CLSID_Sorts);
  CComPtr<IKVXFields> FormulaFields = New<IKVXFields>(CLSID_Fields);
  CComPtr<IKVXFields> ParameterFields = New<IKVXFields>(CLSID_Fields);
  CComPtr<IKVXFilter> RecordFilter = New<IKVXFilter>(CLSID_Filter);
  CComPtr<IKVXFilter> GroupFilter = New<IKVXFilter>(CLSID_Filter);
  CComPtr<IKVXFields> RunningTotalFields = New<IKVXFields>(CLSID_Fields);
  CComPtr<IKVXFilter> ViewFilter = New<IKVXFilter>(CLSID_Filter);

  static constexpr Member members[] = {
      TAVRIN_MEMBER(SummaryFields),   TAVRIN_MEMBER(Groups),
      TAVRIN_MEMBER(Sorts),           TAVRIN_MEMBER(FormulaFields),
      TAVRIN_MEMBER(ParameterFields), TAVRIN_MEMBER(RecordFilter),
      TAVRIN_MEMBER(GroupFilter),     TAVRIN_MEMBER(RunningTotalFields),
      TAVRIN_MEMBER(ViewFilter),
  };
};

class DataDefinition final : public Model<IKVXDataDefinition, DataDefinitionData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_DataDefinition, .name = u"DataDefinition"};
  using Interfaces = SiblingInterfaces<IKVXDataDefinition>;

  HRESULT get_SummaryFields(IKVXFields** value) override { return GetOrCreate(SummaryFields, CLSID_Fields, value); }
  HRESULT put_SummaryFields(IKVXFields* value) override { return Put(SummaryFields, value); }
  HRESULT get_Groups(IKVXGroups** value) override { return GetOrCreate(Groups, CLSID_Groups, value); }
  HRESULT put_Groups(IKVXGroups* value) override { return Put(Groups, value); }
  HRESULT get_Sorts(IKVXSorts** value) override { return GetOrCreate(Sorts, CLSID_Sorts, value); }
  HRESULT put_Sorts(IKVXSorts* value) override { return Put(Sorts, value); }
  HRESULT get_FormulaFields(IKVXFields** value) override { return GetOrCreate(FormulaFields, CLSID_Fields, value); }
  HRESULT put_FormulaFields(IKVXFields* value) override { return Put(FormulaFields, value); }
  HRESULT get_ParameterFields(IKVXFields** value) override { return GetOrCreate(ParameterFields, CLSID_Fields, value); }
  HRESULT put_ParameterFields(IKVXFields* value) override { return Put(ParameterFields, value); }
  HRESULT get_RecordFilter(IKVXFilter** value) override { return GetOrCreate(RecordFilter, CLSID_Filter, value); }
  HRESULT put_RecordFilter(IKVXFilter* value) override { return Put(RecordFilter, value); }
  HRESULT get_GroupFilter(IKVXFilter** value) override { return GetOrCreate(GroupFilter, CLSID_Filter, value); }
  HRESULT put_GroupFilter(IKVXFilter* value) override { return Put(GroupFilter, value); }
  HRESULT get_RunningTotalFields(IKVXFields** value) override {
    return GetOrCreate(RunningTotalFields, CLSID_Fields, value);
  }
  HRESULT put_RunningTotalFields(IKVXFields* value) override { return Put(RunningTotalFields, value); }
  HRESULT get_ViewFilter(IKVXFilter** value) override { return GetOrCreate(ViewFilter, CLSID_Filter, value); }
  HRESULT put_ViewFilter(IKVXFilter* value) override { return Put(ViewFilter, value); }
};
template ClassObject& ClassOf<DataDefinition>();

}  // namespace tavrin
