#include "model/objects/chart/chart_definition_impl.h"

namespace tavrin {

class CQXChartDefinition final : public IKVXChartDefinitionImpl<IKVXChartDefinition> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ChartDefinition, .name = u"ChartDefinition"};
  using Interfaces = InterfaceMap<IKVXChartDefinition, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;
};
template ClassObject& ClassOf<CQXChartDefinition>();

}  // namespace tavrin
