// The base of the plain and the cross-tab chart definition.
#pragma once

#include "framework/model/model.h"
#include "tavrin/model/objects/chart/chart_definition.h"

namespace tavrin {

template <>
struct Description<KvChartTypeEnum> : Enumeration {
  static constexpr GUID guid = "{B3F4F4AE-B735-48CC-9414-591487054DF2}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvChartTypeGroup, u"Group"),
      TAVRIN_CONSTANT(kvChartTypeDetail, u"Detail"),
      TAVRIN_CONSTANT(kvChartTypeCrossTab, u"CrossTab"),
      TAVRIN_CONSTANT(kvChartTypeOLAP, u"OLAP"),
  };
};

template <>
struct Description<IKVXChartDefinition> : DualInterface<IKVXChartDefinition> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"ChartDefinition"),
      TAVRIN_PROPERTY(ChartType, 1),
      TAVRIN_PROPERTY(ConditionFields, 2),
      TAVRIN_PROPERTY(DataFields, 3),
  };
};

struct IKVXChartDefinitionImplData : DataPart<IKVXChartDefinitionImplData, IKVXChartDefinition> {
  KvChartTypeEnum ChartType = kvChartTypeGroup;
  CComPtr<IKVXFields> ConditionFields;
  CComPtr<IKVXFields> DataFields;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(ChartType),
      TAVRIN_MEMBER(ConditionFields),
      TAVRIN_MEMBER(DataFields),
  };
};

template <class Main, class Data = IKVXChartDefinitionImplData>
class IKVXChartDefinitionImpl : public Model<Main, Data> {
 public:
  HRESULT get_ChartType(KvChartTypeEnum* value) final { return Get(this->ChartType, value); }
  HRESULT put_ChartType(KvChartTypeEnum value) final { return Put(this->ChartType, value); }
  HRESULT get_ConditionFields(IKVXFields** value) final {
    return GetOrCreate(this->ConditionFields, CLSID_Fields, value, {.failureName = u"Fields"});
  }
  HRESULT put_ConditionFields(IKVXFields* value) final { return Put(this->ConditionFields, value); }
  HRESULT get_DataFields(IKVXFields** value) final {
    return GetOrCreate(this->DataFields, CLSID_Fields, value, {.failureName = u"Fields"});
  }
  HRESULT put_DataFields(IKVXFields* value) final { return Put(this->DataFields, value); }
};

}  // namespace tavrin
