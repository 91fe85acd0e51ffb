#pragma once

#include "tavrin/siblings/fields.h"

namespace tavrin {

enum KvChartTypeEnum : LONG {
  kvChartTypeGroup = 0,
  kvChartTypeDetail = 1,
  kvChartTypeCrossTab = 2,
  kvChartTypeOLAP = 3,
};

inline constexpr CLSID CLSID_ChartDefinition = "{B19B904E-7135-494A-A8B1-97164CA025D0}"_guid;

// Which data a chart plots.
struct IKVXChartDefinition : ICloneable<IKVXChartDefinition> {
  static constexpr IID iid = "{DC74308A-56E5-4A6B-954C-F6F7A16DDED7}"_guid;

  // Where the data comes from.
  virtual HRESULT get_ChartType(KvChartTypeEnum* value) = 0;
  virtual HRESULT put_ChartType(KvChartTypeEnum value) = 0;
  // The fields whose change plots a point. Created by the first get.
  virtual HRESULT get_ConditionFields(IKVXFields** value) = 0;
  virtual HRESULT put_ConditionFields(IKVXFields* value) = 0;
  // The fields whose values are plotted. Created by the first get.
  virtual HRESULT get_DataFields(IKVXFields** value) = 0;
  virtual HRESULT put_DataFields(IKVXFields* value) = 0;
};

}  // namespace tavrin
