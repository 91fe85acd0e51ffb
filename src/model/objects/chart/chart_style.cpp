#include "tavrin/model/objects/chart/chart_style.h"

#include "framework/model/model.h"
#include "model/objects/chart/style_enumerations.h"

namespace tavrin {

class CQXChartTextOptions;
extern template ClassObject& ClassOf<CQXChartTextOptions>();

namespace {

LONG NormalizeChartSubtype(KvChartStyleTypeEnum type, LONG subtype) {
  constexpr LONG subtypesPerType = 10;

  if (type == kvChartStyleTypeUnknown) return type * subtypesPerType;
  if (type < kvChartStyleTypeBar || type > kvChartStyleTypeStocked) return subtype;
  const LONG first = type * subtypesPerType;
  return first <= subtype && subtype < first + subtypesPerType ? subtype : first;
}

}  // namespace

template <>
struct Description<IKVXChartStyle> : DualInterface<IKVXChartStyle> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"ChartStyle"),
      TAVRIN_PROPERTY(Type, 1),
      TAVRIN_PROPERTY(TextOptions, 2),
  };
};

template <>
struct Description<IKVXChartStyleInternal> : CustomInterface<IKVXChartStyleInternal> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(Type, 1),
      TAVRIN_PROPERTY(Subtype, 2),
      TAVRIN_PROPERTY(TextDefaultOption, 3),
      TAVRIN_PROPERTY(ChartColor, 4),
      TAVRIN_PROPERTY(ShowLegend, 5),
      TAVRIN_PROPERTY(LegendPosition, 6),
      TAVRIN_PROPERTY(IsVerticalBar, 7),
      TAVRIN_PROPERTY(BarSize, 8),
      TAVRIN_PROPERTY(PieSize, 9),
      TAVRIN_PROPERTY(SliceDetachment, 10),
      TAVRIN_PROPERTY(MarkerSize, 11),
      TAVRIN_PROPERTY(MarkerShape, 12),
      TAVRIN_PROPERTY(GroupAxisXGridLine, 13),
      TAVRIN_PROPERTY(SeriesAxisGridLine, 14),
      TAVRIN_PROPERTY(AxisYGridLine, 15),
      TAVRIN_PROPERTY(AxisY2GridLine, 16),
      TAVRIN_PROPERTY(YMinValue, 17),
      TAVRIN_PROPERTY(YMaxValue, 18),
      TAVRIN_PROPERTY(Y2MinValue, 19),
      TAVRIN_PROPERTY(Y2MaxValue, 20),
      TAVRIN_PROPERTY(SeriesMinValue, 21),
      TAVRIN_PROPERTY(SeriesMaxValue, 22),
      TAVRIN_PROPERTY(YNumberFormat, 23),
      TAVRIN_PROPERTY(Y2NumberFormat, 24),
      TAVRIN_PROPERTY(SeriesNumberFormat, 25),
      TAVRIN_PROPERTY(YAutoRange, 26),
      TAVRIN_PROPERTY(Y2AutoRange, 27),
      TAVRIN_PROPERTY(SeriesAutoRange, 28),
      TAVRIN_PROPERTY(YAutoScale, 29),
      TAVRIN_PROPERTY(Y2AutoScale, 30),
      TAVRIN_PROPERTY(SeriesAutoScale, 31),
      TAVRIN_PROPERTY(YDivisionMethod, 32),
      TAVRIN_PROPERTY(Y2DivisionMethod, 33),
      TAVRIN_PROPERTY(SeriesDivisionMethod, 34),
      TAVRIN_PROPERTY(YManualDivision, 35),
      TAVRIN_PROPERTY(Y2ManualDivision, 36),
      TAVRIN_PROPERTY(SeriesManualDivision, 37),
      TAVRIN_PROPERTY(ChartDataPoint, 38),
      TAVRIN_PROPERTY(DataValueNumberFormat, 39),
      TAVRIN_PROPERTY(ViewingAngle, 40),
      TAVRIN_PROPERTY(LegendLayout, 41),
      TAVRIN_PROPERTY(Template, 42),
  };
};

struct CQXChartStyleProperties : DataPart<CQXChartStyleProperties, IKVXChartStyleInternal> {
  KvChartStyleTypeEnum Type = kvChartStyleTypeBar;
  LONG Subtype = 0;
  CComPtr<IKVXChartTextOptions> TextOptions;
  bool TextDefaultOption = false;
  KvChartColorEnum ChartColor = kvChartColorColor;
  bool ShowLegend = true;
  KvLegendPositionEnum LegendPosition = kvLegendPositionUpperRight;
  bool IsVerticalBar = true;
  KvBarSizeEnum BarSize = kvBarSizeLarge;
  KvPieSizeEnum PieSize = kvPieSizeLarge;
  KvSliceDetachmentEnum SliceDetachment = kvSliceDetachmentNoDetachment;
  KvMarkerSizeEnum MarkerSize = kvMarkerSizeSmall;
  KvMarkerShapeEnum MarkerShape = kvMarkerShapeRectangle;
  KvGridTypeEnum GroupAxisXGridLine = kvGridTypeNone;
  KvGridTypeEnum SeriesAxisGridLine = kvGridTypeNone;
  KvGridTypeEnum AxisYGridLine = kvGridTypeMajor;
  KvGridTypeEnum AxisY2GridLine = kvGridTypeMajor;
  double YMinValue = 0;
  double YMaxValue = 0;
  double Y2MinValue = 0;
  double Y2MaxValue = 0;
  double SeriesMinValue = 0;
  double SeriesMaxValue = 0;
  KvNumberFormatEnum YNumberFormat = kvNumberFormatNoDecimal;
  KvNumberFormatEnum Y2NumberFormat = kvNumberFormatNoDecimal;
  KvNumberFormatEnum SeriesNumberFormat = kvNumberFormatNoDecimal;
  bool YAutoRange = true;
  bool Y2AutoRange = true;
  bool SeriesAutoRange = true;
  bool YAutoScale = false;
  bool Y2AutoScale = false;
  bool SeriesAutoScale = false;
  KvDivisionMethodEnum YDivisionMethod = kvDivisionMethodAutomatic;
  KvDivisionMethodEnum Y2DivisionMethod = kvDivisionMethodAutomatic;
  KvDivisionMethodEnum SeriesDivisionMethod = kvDivisionMethodAutomatic;
  LONG YManualDivision = 1;
  LONG Y2ManualDivision = 1;
  LONG SeriesManualDivision = 1;
  KvChartDataPointEnum ChartDataPoint = kvChartDataPointNone;
  KvNumberFormatEnum DataValueNumberFormat = kvNumberFormatNoDecimal;
  KvViewingAngleEnum ViewingAngle = kvViewingAngleStandard;
  KvLegendLayoutEnum LegendLayout = kvLegendLayoutPercentage;
  CComPtr<IKVXByteData> Template;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(Type),
      TAVRIN_MEMBER(Subtype),
      PropertyMember<&Self::TextOptions, &IKVXChartStyle::get_TextOptions, &IKVXChartStyle::put_TextOptions>(
          u"TextOptions"),
      TAVRIN_MEMBER(TextDefaultOption),
      TAVRIN_MEMBER(ChartColor),
      TAVRIN_MEMBER(ShowLegend),
      TAVRIN_MEMBER(LegendPosition),
      TAVRIN_MEMBER(IsVerticalBar),
      TAVRIN_MEMBER(BarSize),
      TAVRIN_MEMBER(PieSize),
      TAVRIN_MEMBER(SliceDetachment),
      TAVRIN_MEMBER(MarkerSize),
      TAVRIN_MEMBER(MarkerShape),
      TAVRIN_MEMBER(GroupAxisXGridLine),
      TAVRIN_MEMBER(SeriesAxisGridLine),
      TAVRIN_MEMBER(AxisYGridLine),
      TAVRIN_MEMBER(AxisY2GridLine),
      TAVRIN_MEMBER(YMinValue),
      TAVRIN_MEMBER(YMaxValue),
      TAVRIN_MEMBER(Y2MinValue),
      TAVRIN_MEMBER(Y2MaxValue),
      TAVRIN_MEMBER(SeriesMinValue),
      TAVRIN_MEMBER(SeriesMaxValue),
      TAVRIN_MEMBER(YNumberFormat),
      TAVRIN_MEMBER(Y2NumberFormat),
      TAVRIN_MEMBER(SeriesNumberFormat),
      TAVRIN_MEMBER(YAutoRange),
      TAVRIN_MEMBER(Y2AutoRange),
      TAVRIN_MEMBER(SeriesAutoRange),
      TAVRIN_MEMBER(YAutoScale),
      TAVRIN_MEMBER(Y2AutoScale),
      TAVRIN_MEMBER(SeriesAutoScale),
      TAVRIN_MEMBER(YDivisionMethod),
      TAVRIN_MEMBER(Y2DivisionMethod),
      TAVRIN_MEMBER(SeriesDivisionMethod),
      TAVRIN_MEMBER(YManualDivision),
      TAVRIN_MEMBER(Y2ManualDivision),
      TAVRIN_MEMBER(SeriesManualDivision),
      TAVRIN_MEMBER(ChartDataPoint),
      TAVRIN_MEMBER(DataValueNumberFormat),
      TAVRIN_MEMBER(ViewingAngle),
      TAVRIN_MEMBER(LegendLayout),
      TAVRIN_MEMBER(Template),
  };
  // Type must come before Subtype and Template, which its put changes.
  static constexpr Names copyOrder = {u"TextOptions", u"TextDefaultOption", u"Type", u"Subtype"};
};

class CQXChartStyle final : public Model<IKVXChartStyle, CQXChartStyleProperties>, public IKVXChartStyleInternal {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ChartStyle, .name = u"ChartStyle"};
  using Interfaces =
      InterfaceMap<IKVXChartStyle, IKVXChartStyleInternal, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;

  static constexpr TypeDescription Describe(const CoClass& described) {
    return DescribeCoClass<IKVXChartStyle, IKVXChartStyleInternal>(described);
  }

  HRESULT QueryInterface(REFIID interfaceId, void** object) override {
    return Model::QueryInterface(interfaceId, object);
  }
  ULONG AddRef() override { return Model::AddRef(); }
  ULONG Release() override { return Model::Release(); }

  HRESULT get_Type(KvChartStyleTypeEnum* value) override { return Get(Type, value); }
  HRESULT put_Type(KvChartStyleTypeEnum value) override {
    if (value == Type) return S_OK;
    Type = value;
    Subtype = NormalizeChartSubtype(Type, Subtype);
    Template = nullptr;
    return S_OK;
  }
  HRESULT get_TextOptions(IKVXChartTextOptions** value) override { return Get(TextOptions, value); }
  HRESULT put_TextOptions(IKVXChartTextOptions* value) override { return Put(TextOptions, value); }

  HRESULT get_Subtype(LONG* value) override { return Get(Subtype, value); }
  HRESULT put_Subtype(LONG value) override { return Put(Subtype, value); }
  HRESULT get_TextDefaultOption(VARIANT_BOOL* value) override { return Get(TextDefaultOption, value); }
  HRESULT put_TextDefaultOption(VARIANT_BOOL value) override { return Put(TextDefaultOption, value); }
  HRESULT get_ChartColor(KvChartColorEnum* value) override { return Get(ChartColor, value); }
  HRESULT put_ChartColor(KvChartColorEnum value) override { return Put(ChartColor, value); }
  HRESULT get_ShowLegend(VARIANT_BOOL* value) override { return Get(ShowLegend, value); }
  HRESULT put_ShowLegend(VARIANT_BOOL value) override { return Put(ShowLegend, value); }
  HRESULT get_LegendPosition(KvLegendPositionEnum* value) override { return Get(LegendPosition, value); }
  HRESULT put_LegendPosition(KvLegendPositionEnum value) override { return Put(LegendPosition, value); }
  HRESULT get_IsVerticalBar(VARIANT_BOOL* value) override { return Get(IsVerticalBar, value); }
  HRESULT put_IsVerticalBar(VARIANT_BOOL value) override { return Put(IsVerticalBar, value); }
  HRESULT get_BarSize(KvBarSizeEnum* value) override { return Get(BarSize, value); }
  HRESULT put_BarSize(KvBarSizeEnum value) override { return Put(BarSize, value); }
  HRESULT get_PieSize(KvPieSizeEnum* value) override { return Get(PieSize, value); }
  HRESULT put_PieSize(KvPieSizeEnum value) override { return Put(PieSize, value); }
  HRESULT get_SliceDetachment(KvSliceDetachmentEnum* value) override { return Get(SliceDetachment, value); }
  HRESULT put_SliceDetachment(KvSliceDetachmentEnum value) override { return Put(SliceDetachment, value); }
  HRESULT get_MarkerSize(KvMarkerSizeEnum* value) override { return Get(MarkerSize, value); }
  HRESULT put_MarkerSize(KvMarkerSizeEnum value) override { return Put(MarkerSize, value); }
  HRESULT get_MarkerShape(KvMarkerShapeEnum* value) override { return Get(MarkerShape, value); }
  HRESULT put_MarkerShape(KvMarkerShapeEnum value) override { return Put(MarkerShape, value); }
  HRESULT get_GroupAxisXGridLine(KvGridTypeEnum* value) override { return Get(GroupAxisXGridLine, value); }
  HRESULT put_GroupAxisXGridLine(KvGridTypeEnum value) override { return Put(GroupAxisXGridLine, value); }
  HRESULT get_SeriesAxisGridLine(KvGridTypeEnum* value) override { return Get(SeriesAxisGridLine, value); }
  HRESULT put_SeriesAxisGridLine(KvGridTypeEnum value) override { return Put(SeriesAxisGridLine, value); }
  HRESULT get_AxisYGridLine(KvGridTypeEnum* value) override { return Get(AxisYGridLine, value); }
  HRESULT put_AxisYGridLine(KvGridTypeEnum value) override { return Put(AxisYGridLine, value); }
  HRESULT get_AxisY2GridLine(KvGridTypeEnum* value) override { return Get(AxisY2GridLine, value); }
  HRESULT put_AxisY2GridLine(KvGridTypeEnum value) override { return Put(AxisY2GridLine, value); }
  HRESULT get_YMinValue(double* value) override { return Get(YMinValue, value); }
  HRESULT put_YMinValue(double value) override { return Put(YMinValue, value); }
  HRESULT get_YMaxValue(double* value) override { return Get(YMaxValue, value); }
  HRESULT put_YMaxValue(double value) override { return Put(YMaxValue, value); }
  HRESULT get_Y2MinValue(double* value) override { return Get(Y2MinValue, value); }
  HRESULT put_Y2MinValue(double value) override { return Put(Y2MinValue, value); }
  HRESULT get_Y2MaxValue(double* value) override { return Get(Y2MaxValue, value); }
  HRESULT put_Y2MaxValue(double value) override { return Put(Y2MaxValue, value); }
  HRESULT get_SeriesMinValue(double* value) override { return Get(SeriesMinValue, value); }
  HRESULT put_SeriesMinValue(double value) override { return Put(SeriesMinValue, value); }
  HRESULT get_SeriesMaxValue(double* value) override { return Get(SeriesMaxValue, value); }
  HRESULT put_SeriesMaxValue(double value) override { return Put(SeriesMaxValue, value); }
  HRESULT get_YNumberFormat(KvNumberFormatEnum* value) override { return Get(YNumberFormat, value); }
  HRESULT put_YNumberFormat(KvNumberFormatEnum value) override { return Put(YNumberFormat, value); }
  HRESULT get_Y2NumberFormat(KvNumberFormatEnum* value) override { return Get(Y2NumberFormat, value); }
  HRESULT put_Y2NumberFormat(KvNumberFormatEnum value) override { return Put(Y2NumberFormat, value); }
  HRESULT get_SeriesNumberFormat(KvNumberFormatEnum* value) override { return Get(SeriesNumberFormat, value); }
  HRESULT put_SeriesNumberFormat(KvNumberFormatEnum value) override { return Put(SeriesNumberFormat, value); }
  HRESULT get_YAutoRange(VARIANT_BOOL* value) override { return Get(YAutoRange, value); }
  HRESULT put_YAutoRange(VARIANT_BOOL value) override { return Put(YAutoRange, value); }
  HRESULT get_Y2AutoRange(VARIANT_BOOL* value) override { return Get(Y2AutoRange, value); }
  HRESULT put_Y2AutoRange(VARIANT_BOOL value) override { return Put(Y2AutoRange, value); }
  HRESULT get_SeriesAutoRange(VARIANT_BOOL* value) override { return Get(SeriesAutoRange, value); }
  HRESULT put_SeriesAutoRange(VARIANT_BOOL value) override { return Put(SeriesAutoRange, value); }
  HRESULT get_YAutoScale(VARIANT_BOOL* value) override { return Get(YAutoScale, value); }
  HRESULT put_YAutoScale(VARIANT_BOOL value) override { return Put(YAutoScale, value); }
  HRESULT get_Y2AutoScale(VARIANT_BOOL* value) override { return Get(Y2AutoScale, value); }
  HRESULT put_Y2AutoScale(VARIANT_BOOL value) override { return Put(Y2AutoScale, value); }
  HRESULT get_SeriesAutoScale(VARIANT_BOOL* value) override { return Get(SeriesAutoScale, value); }
  HRESULT put_SeriesAutoScale(VARIANT_BOOL value) override { return Put(SeriesAutoScale, value); }
  HRESULT get_YDivisionMethod(KvDivisionMethodEnum* value) override { return Get(YDivisionMethod, value); }
  HRESULT put_YDivisionMethod(KvDivisionMethodEnum value) override { return Put(YDivisionMethod, value); }
  HRESULT get_Y2DivisionMethod(KvDivisionMethodEnum* value) override { return Get(Y2DivisionMethod, value); }
  HRESULT put_Y2DivisionMethod(KvDivisionMethodEnum value) override { return Put(Y2DivisionMethod, value); }
  HRESULT get_SeriesDivisionMethod(KvDivisionMethodEnum* value) override { return Get(SeriesDivisionMethod, value); }
  HRESULT put_SeriesDivisionMethod(KvDivisionMethodEnum value) override { return Put(SeriesDivisionMethod, value); }
  HRESULT get_YManualDivision(LONG* value) override { return Get(YManualDivision, value); }
  HRESULT put_YManualDivision(LONG value) override { return Put(YManualDivision, value); }
  HRESULT get_Y2ManualDivision(LONG* value) override { return Get(Y2ManualDivision, value); }
  HRESULT put_Y2ManualDivision(LONG value) override { return Put(Y2ManualDivision, value); }
  HRESULT get_SeriesManualDivision(LONG* value) override { return Get(SeriesManualDivision, value); }
  HRESULT put_SeriesManualDivision(LONG value) override { return Put(SeriesManualDivision, value); }
  HRESULT get_ChartDataPoint(KvChartDataPointEnum* value) override { return Get(ChartDataPoint, value); }
  HRESULT put_ChartDataPoint(KvChartDataPointEnum value) override { return Put(ChartDataPoint, value); }
  HRESULT get_DataValueNumberFormat(KvNumberFormatEnum* value) override { return Get(DataValueNumberFormat, value); }
  HRESULT put_DataValueNumberFormat(KvNumberFormatEnum value) override { return Put(DataValueNumberFormat, value); }
  HRESULT get_ViewingAngle(KvViewingAngleEnum* value) override { return Get(ViewingAngle, value); }
  HRESULT put_ViewingAngle(KvViewingAngleEnum value) override { return Put(ViewingAngle, value); }
  HRESULT get_LegendLayout(KvLegendLayoutEnum* value) override { return Get(LegendLayout, value); }
  HRESULT put_LegendLayout(KvLegendLayoutEnum value) override { return Put(LegendLayout, value); }
  // E_INVALIDARG, not E_POINTER, on purpose.
  HRESULT get_Template(IKVXByteData** value) override { return value ? Get(Template, value) : E_INVALIDARG; }
  HRESULT put_Template(IKVXByteData* value) override { return Put(Template, value); }

  HRESULT OnEndElement(LPCOLESTR name) override {
    return Guard([&] {
      const HRESULT hr = Model::OnEndElement(name);
      if (SUCCEEDED(hr)) EnsureTextOptions();
      return hr;
    });
  }

 private:
  void FinalConstruct() override { EnsureTextOptions(); }

  void SaveOrLoadXml(IXMLDOMElement& element, bool loading, IUnknown* context) override {
    Model::SaveOrLoadXml(element, loading, context);
    EnsureTextOptions();
  }

  void EnsureTextOptions() {
    if (!TextOptions) TextOptions = ClassOf<CQXChartTextOptions>().Create<IKVXChartTextOptions>();
  }
};
template ClassObject& ClassOf<CQXChartStyle>();

}  // namespace tavrin
