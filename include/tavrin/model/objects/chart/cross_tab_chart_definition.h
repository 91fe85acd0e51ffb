#pragma once

#include "tavrin/model/objects/chart/chart_definition.h"

namespace tavrin {

enum KvCrossTabChartOrientationEnum : LONG {
  kvCrossTabChartOrientationFirstRow = 0,
  kvCrossTabChartOrientationBothRows = 1,
  kvCrossTabChartOrientationFirstColumn = 2,
  kvCrossTabChartOrientationBothColumns = 3,
  kvCrossTabChartOrientationMixedRowColumn = 4,
  kvCrossTabChartOrientationMixedColumnRow = 5,
  kvCrossTabChartOrientationNoData = 6,
};

inline constexpr CLSID CLSID_CrossTabChartDefinition = "{26DDA311-7D47-4453-AE31-FDE5A5FF5C56}"_guid;

// The definition of a chart that is drawn from a cross-tab. A plain definition copies onto it and may equal it, by the
// properties that they share; the other way round, a copy fails and a comparison gives false.
struct IKVXCrossTabChartDefinition : IKVXChartDefinition {
  static constexpr IID iid = "{53B25F4D-FD5F-4627-A47C-69BB6BD4C520}"_guid;

  // The name of the cross-tab object, which nothing here looks up; empty at first.
  virtual HRESULT get_CrossTabObjectName(BSTR* value) = 0;
  virtual HRESULT put_CrossTabObjectName(BSTR value) = 0;
  // How its rows and columns feed the chart.
  virtual HRESULT get_CrossTabChartOrientation(KvCrossTabChartOrientationEnum* value) = 0;
  virtual HRESULT put_CrossTabChartOrientation(KvCrossTabChartOrientationEnum value) = 0;
  // Which of its summary fields is plotted; -1 at first.
  virtual HRESULT get_SummaryFieldIndex(LONG* value) = 0;
  virtual HRESULT put_SummaryFieldIndex(LONG value) = 0;
};

}  // namespace tavrin
