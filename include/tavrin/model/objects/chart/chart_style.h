#pragma once

#include "tavrin/model/objects/chart/chart_style_enumerations.h"
#include "tavrin/model/objects/chart/chart_subtypes.h"
#include "tavrin/model/objects/chart/chart_text_options.h"
#include "tavrin/siblings/byte_data.h"

namespace tavrin {

inline constexpr CLSID CLSID_ChartStyle = "{2450E53B-3A6F-425E-B443-17D144672C9B}"_guid;

// How a chart looks. Copy and comparison take in the settings of IKVXChartStyleInternal too.
struct IKVXChartStyle : ICloneable<IKVXChartStyle> {
  static constexpr IID iid = "{7256727C-7DF7-4434-9A75-0203F1C22E35}"_guid;

  // A put of another type drops the Template, and makes a Subtype that is not of the new type the first one that is.
  virtual HRESULT get_Type(KvChartStyleTypeEnum* value) = 0;
  virtual HRESULT put_Type(KvChartStyleTypeEnum value) = 0;
  // The texts and their fonts. A new style has them; after a put of null, a load or a document save brings new ones.
  virtual HRESULT get_TextOptions(IKVXChartTextOptions** value) = 0;
  virtual HRESULT put_TextOptions(IKVXChartTextOptions* value) = 0;
};

// Every setting of a chart style; out of reach of late binding. No put checks its value.
struct IKVXChartStyleInternal : IUnknown {
  static constexpr IID iid = "{597F72F0-1A26-4627-9458-DCCBFF228BB4}"_guid;

  // The same property as in IKVXChartStyle.
  virtual HRESULT get_Type(KvChartStyleTypeEnum* value) = 0;
  virtual HRESULT put_Type(KvChartStyleTypeEnum value) = 0;
  // The variety of the type; chart_subtypes.h names the values.
  virtual HRESULT get_Subtype(LONG* value) = 0;
  virtual HRESULT put_Subtype(LONG value) = 0;
  // Whether the default texts are used.
  virtual HRESULT get_TextDefaultOption(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_TextDefaultOption(VARIANT_BOOL value) = 0;
  // Colour, or black and white.
  virtual HRESULT get_ChartColor(KvChartColorEnum* value) = 0;
  virtual HRESULT put_ChartColor(KvChartColorEnum value) = 0;
  // Whether there is a legend, and where. A custom position is not saved.
  virtual HRESULT get_ShowLegend(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_ShowLegend(VARIANT_BOOL value) = 0;
  virtual HRESULT get_LegendPosition(KvLegendPositionEnum* value) = 0;
  virtual HRESULT put_LegendPosition(KvLegendPositionEnum value) = 0;
  // The direction and the size of bars.
  virtual HRESULT get_IsVerticalBar(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_IsVerticalBar(VARIANT_BOOL value) = 0;
  virtual HRESULT get_BarSize(KvBarSizeEnum* value) = 0;
  virtual HRESULT put_BarSize(KvBarSizeEnum value) = 0;
  // The size of a pie, and which slice is set apart.
  virtual HRESULT get_PieSize(KvPieSizeEnum* value) = 0;
  virtual HRESULT put_PieSize(KvPieSizeEnum value) = 0;
  virtual HRESULT get_SliceDetachment(KvSliceDetachmentEnum* value) = 0;
  virtual HRESULT put_SliceDetachment(KvSliceDetachmentEnum value) = 0;
  // The markers of the data points.
  virtual HRESULT get_MarkerSize(KvMarkerSizeEnum* value) = 0;
  virtual HRESULT put_MarkerSize(KvMarkerSizeEnum value) = 0;
  virtual HRESULT get_MarkerShape(KvMarkerShapeEnum* value) = 0;
  virtual HRESULT put_MarkerShape(KvMarkerShapeEnum value) = 0;
  // The grid lines of each axis. Y2 is the second Y axis.
  virtual HRESULT get_GroupAxisXGridLine(KvGridTypeEnum* value) = 0;
  virtual HRESULT put_GroupAxisXGridLine(KvGridTypeEnum value) = 0;
  virtual HRESULT get_SeriesAxisGridLine(KvGridTypeEnum* value) = 0;
  virtual HRESULT put_SeriesAxisGridLine(KvGridTypeEnum value) = 0;
  virtual HRESULT get_AxisYGridLine(KvGridTypeEnum* value) = 0;
  virtual HRESULT put_AxisYGridLine(KvGridTypeEnum value) = 0;
  virtual HRESULT get_AxisY2GridLine(KvGridTypeEnum* value) = 0;
  virtual HRESULT put_AxisY2GridLine(KvGridTypeEnum value) = 0;
  // The range of each value axis.
  virtual HRESULT get_YMinValue(double* value) = 0;
  virtual HRESULT put_YMinValue(double value) = 0;
  virtual HRESULT get_YMaxValue(double* value) = 0;
  virtual HRESULT put_YMaxValue(double value) = 0;
  virtual HRESULT get_Y2MinValue(double* value) = 0;
  virtual HRESULT put_Y2MinValue(double value) = 0;
  virtual HRESULT get_Y2MaxValue(double* value) = 0;
  virtual HRESULT put_Y2MaxValue(double value) = 0;
  virtual HRESULT get_SeriesMinValue(double* value) = 0;
  virtual HRESULT put_SeriesMinValue(double value) = 0;
  virtual HRESULT get_SeriesMaxValue(double* value) = 0;
  virtual HRESULT put_SeriesMaxValue(double value) = 0;
  // How it shows its numbers.
  virtual HRESULT get_YNumberFormat(KvNumberFormatEnum* value) = 0;
  virtual HRESULT put_YNumberFormat(KvNumberFormatEnum value) = 0;
  virtual HRESULT get_Y2NumberFormat(KvNumberFormatEnum* value) = 0;
  virtual HRESULT put_Y2NumberFormat(KvNumberFormatEnum value) = 0;
  virtual HRESULT get_SeriesNumberFormat(KvNumberFormatEnum* value) = 0;
  virtual HRESULT put_SeriesNumberFormat(KvNumberFormatEnum value) = 0;
  // Whether its range is automatic.
  virtual HRESULT get_YAutoRange(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_YAutoRange(VARIANT_BOOL value) = 0;
  virtual HRESULT get_Y2AutoRange(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_Y2AutoRange(VARIANT_BOOL value) = 0;
  virtual HRESULT get_SeriesAutoRange(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_SeriesAutoRange(VARIANT_BOOL value) = 0;
  // Whether its scale is automatic.
  virtual HRESULT get_YAutoScale(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_YAutoScale(VARIANT_BOOL value) = 0;
  virtual HRESULT get_Y2AutoScale(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_Y2AutoScale(VARIANT_BOOL value) = 0;
  virtual HRESULT get_SeriesAutoScale(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_SeriesAutoScale(VARIANT_BOOL value) = 0;
  // How it is divided.
  virtual HRESULT get_YDivisionMethod(KvDivisionMethodEnum* value) = 0;
  virtual HRESULT put_YDivisionMethod(KvDivisionMethodEnum value) = 0;
  virtual HRESULT get_Y2DivisionMethod(KvDivisionMethodEnum* value) = 0;
  virtual HRESULT put_Y2DivisionMethod(KvDivisionMethodEnum value) = 0;
  virtual HRESULT get_SeriesDivisionMethod(KvDivisionMethodEnum* value) = 0;
  virtual HRESULT put_SeriesDivisionMethod(KvDivisionMethodEnum value) = 0;
  // Its divisions under the manual method.
  virtual HRESULT get_YManualDivision(LONG* value) = 0;
  virtual HRESULT put_YManualDivision(LONG value) = 0;
  virtual HRESULT get_Y2ManualDivision(LONG* value) = 0;
  virtual HRESULT put_Y2ManualDivision(LONG value) = 0;
  virtual HRESULT get_SeriesManualDivision(LONG* value) = 0;
  virtual HRESULT put_SeriesManualDivision(LONG value) = 0;
  // What stands at a data point, and the format of a value there.
  virtual HRESULT get_ChartDataPoint(KvChartDataPointEnum* value) = 0;
  virtual HRESULT put_ChartDataPoint(KvChartDataPointEnum value) = 0;
  virtual HRESULT get_DataValueNumberFormat(KvNumberFormatEnum* value) = 0;
  virtual HRESULT put_DataValueNumberFormat(KvNumberFormatEnum value) = 0;
  // The view of a three-dimensional chart.
  virtual HRESULT get_ViewingAngle(KvViewingAngleEnum* value) = 0;
  virtual HRESULT put_ViewingAngle(KvViewingAngleEnum value) = 0;
  // What the legend shows.
  virtual HRESULT get_LegendLayout(KvLegendLayoutEnum* value) = 0;
  virtual HRESULT put_LegendLayout(KvLegendLayoutEnum value) = 0;
  // The chart template; null until one is put. A null out-pointer gives E_INVALIDARG.
  virtual HRESULT get_Template(IKVXByteData** value) = 0;
  virtual HRESULT put_Template(IKVXByteData* value) = 0;
};

}  // namespace tavrin
