#include "tavrin/model/objects/chart/cross_tab_chart_definition.h"

#include "model/objects/chart/chart_definition_impl.h"

namespace tavrin {

template <>
struct Description<KvCrossTabChartOrientationEnum> : Enumeration {
  static constexpr GUID guid = "{8082DC15-BC3E-425D-A326-C23F5B2D8C84}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvCrossTabChartOrientationFirstRow, u"FirstRow"),
      TAVRIN_CONSTANT(kvCrossTabChartOrientationBothRows, u"BothRows"),
      TAVRIN_CONSTANT(kvCrossTabChartOrientationFirstColumn, u"FirstColumn"),
      TAVRIN_CONSTANT(kvCrossTabChartOrientationBothColumns, u"BothColumns"),
      TAVRIN_CONSTANT(kvCrossTabChartOrientationMixedRowColumn, u"MixedRowColumn"),
      TAVRIN_CONSTANT(kvCrossTabChartOrientationMixedColumnRow, u"MixedColumnRow"),
      TAVRIN_CONSTANT(kvCrossTabChartOrientationNoData, u"NoData"),
  };
};

template <>
struct Description<IKVXCrossTabChartDefinition> : DualInterface<IKVXCrossTabChartDefinition, IKVXChartDefinition> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(CrossTabObjectName, 50, u"The CrossTab name."),
      TAVRIN_PROPERTY(CrossTabChartOrientation, 51, u"The CrossTab chart orientation."),
      TAVRIN_PROPERTY(SummaryFieldIndex, 52, u"The CrossTab summary field index."),
  };
};

struct CQXCrossTabChartDefinitionData
    : DataPart<CQXCrossTabChartDefinitionData, IKVXCrossTabChartDefinition, IKVXChartDefinitionImplData> {
  CQXCrossTabChartDefinitionData() { ChartType = kvChartTypeCrossTab; }

  CComBSTR CrossTabObjectName{u""};
  KvCrossTabChartOrientationEnum CrossTabChartOrientation = kvCrossTabChartOrientationNoData;
  LONG SummaryFieldIndex = -1;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(CrossTabChartOrientation).Element(u"ChartOrientation"),
      TAVRIN_MEMBER(CrossTabObjectName),
      TAVRIN_MEMBER(SummaryFieldIndex),
  };
  static constexpr Names copyOrder = {u"CrossTabObjectName", u"SummaryFieldIndex", u"CrossTabChartOrientation"};
};

class CQXCrossTabChartDefinition final
    : public IKVXChartDefinitionImpl<IKVXCrossTabChartDefinition, CQXCrossTabChartDefinitionData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_CrossTabChartDefinition, .name = u"CrossTabChartDefinition"};
  using Interfaces =
      InterfaceMap<IKVXChartDefinition, IKVXCrossTabChartDefinition, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_CrossTabObjectName(BSTR* value) override { return Get(CrossTabObjectName, value); }
  HRESULT put_CrossTabObjectName(BSTR value) override { return Put(CrossTabObjectName, value); }
  HRESULT get_CrossTabChartOrientation(KvCrossTabChartOrientationEnum* value) override {
    return Get(CrossTabChartOrientation, value);
  }
  HRESULT put_CrossTabChartOrientation(KvCrossTabChartOrientationEnum value) override {
    return Put(CrossTabChartOrientation, value);
  }
  HRESULT get_SummaryFieldIndex(LONG* value) override { return Get(SummaryFieldIndex, value); }
  HRESULT put_SummaryFieldIndex(LONG value) override { return Put(SummaryFieldIndex, value); }
};
template ClassObject& ClassOf<CQXCrossTabChartDefinition>();

}  // namespace tavrin
