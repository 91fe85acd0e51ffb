#pragma once

#include "framework/description/enumeration.h"
#include "tavrin/model/objects/chart/chart_style_enumerations.h"

namespace tavrin {

template <>
struct Description<KvChartStyleTypeEnum> : Enumeration {
  static constexpr GUID guid = "{234AE73F-4629-442C-B9C7-32484EB61351}"_guid;
  static constexpr std::optional<LONG> defaultValue = kvChartStyleTypeUnknown;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvChartStyleTypeBar, u"Bar"),
      TAVRIN_CONSTANT(kvChartStyleTypeLine, u"Line"),
      TAVRIN_CONSTANT(kvChartStyleTypeArea, u"Area"),
      TAVRIN_CONSTANT(kvChartStyleTypePie, u"Pie"),
      TAVRIN_CONSTANT(kvChartStyleTypeDoughnut, u"Doughnut"),
      TAVRIN_CONSTANT(kvChartStyleType3DRiser, u"3DRiser"),
      TAVRIN_CONSTANT(kvChartStyleType3DSurface, u"3DSurface"),
      TAVRIN_CONSTANT(kvChartStyleTypeXYScatter, u"XYScatter"),
      TAVRIN_CONSTANT(kvChartStyleTypeRadar, u"Radar"),
      TAVRIN_CONSTANT(kvChartStyleTypeBubble, u"Bubble"),
      TAVRIN_CONSTANT(kvChartStyleTypeStocked, u"Stock"),
      TAVRIN_CONSTANT(kvChartStyleTypeNumeric, u"Numeric"),
      TAVRIN_CONSTANT(kvChartStyleTypeGauge, u"Gauge"),
      TAVRIN_CONSTANT(kvChartStyleTypeGantt, u"Gantt"),
      TAVRIN_CONSTANT(kvChartStyleTypeFunnel, u"Funnel"),
      TAVRIN_CONSTANT(kvChartStyleTypeHistogram, u"Histogram"),
      TAVRIN_CONSTANT(kvChartStyleTypeOrganizational, u"Organizational"),
      TAVRIN_CONSTANT(kvChartStyleTypeUserDefined, u"UserDefined"),
      TAVRIN_CONSTANT(kvChartStyleTypeUnknown, u"Unknown"),
  };
};

template <>
struct Description<KvChartColorEnum> : Enumeration {
  static constexpr GUID guid = "{AD9469C1-A3E8-4BBA-80A6-78EAE4C4DF09}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvChartColorColor, u"Color"),
      TAVRIN_CONSTANT(kvChartColorBW, u"BW"),
  };
};

template <>
struct Description<KvLegendPositionEnum> : Enumeration {
  static constexpr GUID guid = "{A30E40B0-AED5-4540-8C00-EAF74399ECED}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvLegendPositionUpperRight, u"UpperRight"),
      TAVRIN_CONSTANT(kvLegendPositionBottomCenter, u"BottomCenter"),
      TAVRIN_CONSTANT(kvLegendPositionTopCenter, u"TopCenter"),
      TAVRIN_CONSTANT(kvLegendPositionRight, u"Right"),
      TAVRIN_CONSTANT(kvLegendPositionLeft, u"Left"),
      TAVRIN_CONSTANT(kvLegendPositionCustom, noTag),  // Stored reports have no tag for it, so it is not kept.
  };
};

template <>
struct Description<KvBarSizeEnum> : Enumeration {
  static constexpr GUID guid = "{179F5513-5C71-4B23-9269-342654BE6040}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvBarSizeMin, u"Min"),         TAVRIN_CONSTANT(kvBarSizeSmall, u"Small"),
      TAVRIN_CONSTANT(kvBarSizeAverage, u"Average"), TAVRIN_CONSTANT(kvBarSizeLarge, u"Large"),
      TAVRIN_CONSTANT(kvBarSizeMax, u"Max"),
  };
};

template <>
struct Description<KvPieSizeEnum> : Enumeration {
  static constexpr GUID guid = "{133EFC06-28A0-49CB-A59F-C16BFDDF1B85}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvPieSizeMin, u"Min"),         TAVRIN_CONSTANT(kvPieSizeSmall, u"Small"),
      TAVRIN_CONSTANT(kvPieSizeAverage, u"Average"), TAVRIN_CONSTANT(kvPieSizeLarge, u"Large"),
      TAVRIN_CONSTANT(kvPieSizeMax, u"Max"),
  };
};

template <>
struct Description<KvSliceDetachmentEnum> : Enumeration {
  static constexpr GUID guid = "{21E8BF20-24AF-40B7-A4E9-09EDD5B58AB9}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvSliceDetachmentNoDetachment, u"NoDetachment"),
      TAVRIN_CONSTANT(kvSliceDetachmentSmallestSlice, u"SmallestSlice"),
      TAVRIN_CONSTANT(kvSliceDetachmentLargestSlice, u"LargestSlice"),
  };
};

template <>
struct Description<KvMarkerSizeEnum> : Enumeration {
  static constexpr GUID guid = "{5D1DBED1-1F49-4D69-9625-7FB16CEEE57D}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvMarkerSizeSmall, u"Small"),   TAVRIN_CONSTANT(kvMarkerSizeMediumSmall, u"MediumSmall"),
      TAVRIN_CONSTANT(kvMarkerSizeMedium, u"Medium"), TAVRIN_CONSTANT(kvMarkerSizeMediumLarge, u"MediumLarge"),
      TAVRIN_CONSTANT(kvMarkerSizeLarge, u"Large"),
  };
};

template <>
struct Description<KvMarkerShapeEnum> : Enumeration {
  static constexpr GUID guid = "{FA27E226-6450-4B5D-8B2B-1E6D0DCA7DE9}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvMarkerShapeRectangle, u"Rectangle"),
      TAVRIN_CONSTANT(kvMarkerShapeCircle, u"Circle"),
      TAVRIN_CONSTANT(kvMarkerShapeDiamond, u"Diamond"),
      TAVRIN_CONSTANT(kvMarkerShapeTriangle, u"Triangle"),
  };
};

template <>
struct Description<KvGridTypeEnum> : Enumeration {
  static constexpr GUID guid = "{43061D18-4068-4EF1-8703-40C296E67D18}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvGridTypeNone, u"None"),
      TAVRIN_CONSTANT(kvGridTypeMinor, u"Minor"),
      TAVRIN_CONSTANT(kvGridTypeMajor, u"Major"),
      TAVRIN_CONSTANT(kvGridTypeBoth, u"Both"),
  };
};

template <>
struct Description<KvNumberFormatEnum> : Enumeration {
  static constexpr GUID guid = "{AECFEECF-E3ED-497A-857C-106C404208D9}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvNumberFormatNoDecimal, u"NoDecimal"),
      TAVRIN_CONSTANT(kvNumberFormatOneDecimal, u"OneDecimal"),
      TAVRIN_CONSTANT(kvNumberFormatTwoDecimal, u"TwoDecimal"),
      TAVRIN_CONSTANT(kvNumberFormatCurrencyNoDecimal, u"CurrencyNoDecimal"),
      TAVRIN_CONSTANT(kvNumberFormatCurrencyTwoDecimal, u"CurrencyTwoDecimal"),
      TAVRIN_CONSTANT(kvNumberFormatPercentNoDecimal, u"PercentNoDecimal"),
      TAVRIN_CONSTANT(kvNumberFormatPercentOneDecimal, u"PercentOneDecimal"),
      TAVRIN_CONSTANT(kvNumberFormatPercentTwoDecimal, u"PercentTwoDecimal"),
  };
};

template <>
struct Description<KvDivisionMethodEnum> : Enumeration {
  static constexpr GUID guid = "{55FFA6AD-ABEA-4087-952D-15BF96AC1E84}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvDivisionMethodAutomatic, u"Automatic"),
      TAVRIN_CONSTANT(kvDivisionMethodManual, u"Manual"),
  };
};

template <>
struct Description<KvChartDataPointEnum> : Enumeration {
  static constexpr GUID guid = "{948894A8-B81F-4F38-A113-8AEEA5F55765}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvChartDataPointNone, u"None"),
      TAVRIN_CONSTANT(kvChartDataPointShowLabel, u"ShowLabel"),
      TAVRIN_CONSTANT(kvChartDataPointShowValue, u"ShowValue"),
  };
};

template <>
struct Description<KvViewingAngleEnum> : Enumeration {
  static constexpr GUID guid = "{618A1ED8-205C-4987-81DA-EFD60E336155}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvViewingAngleStandard, u"Standard"),
      TAVRIN_CONSTANT(kvViewingAngleTallView, u"TallView"),
      TAVRIN_CONSTANT(kvViewingAngleTopView, u"TopView"),
      TAVRIN_CONSTANT(kvViewingAngleDistortedView, u"DistortedView"),
      TAVRIN_CONSTANT(kvViewingAngleShortView, u"ShortView"),
      TAVRIN_CONSTANT(kvViewingAngleGroupEyeView, u"GroupEyeView"),
      TAVRIN_CONSTANT(kvViewingAngleGroupEmphasisView, u"GroupEmphasisView"),
      TAVRIN_CONSTANT(kvViewingAngleFewSeriesView, u"FewSeriesView"),
      TAVRIN_CONSTANT(kvViewingAngleFewGroupsView, u"FewGroupsView"),
      TAVRIN_CONSTANT(kvViewingAngleDistortedStdView, u"DistortedStdView"),
      TAVRIN_CONSTANT(kvViewingAngleThickGroupsView, u"ThickGroupsView"),
      TAVRIN_CONSTANT(kvViewingAngleShorterView, u"ShorterView"),
      TAVRIN_CONSTANT(kvViewingAngleThickSeriesView, u"ThickSeriesView"),
      TAVRIN_CONSTANT(kvViewingAngleThickStdView, u"ThickStdView"),
      TAVRIN_CONSTANT(kvViewingAngleBirdsEyeView, u"BirdsEyeView"),
      TAVRIN_CONSTANT(kvViewingAngleMaxView, u"MaxView"),
  };
};

template <>
struct Description<KvLegendLayoutEnum> : Enumeration {
  static constexpr GUID guid = "{111CFDBF-3110-479D-A191-43D1A0E601CC}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvLegendLayoutInvalid, u"Invalid"),
      TAVRIN_CONSTANT(kvLegendLayoutPercentage, u"Percentage"),
      TAVRIN_CONSTANT(kvLegendLayoutAmount, u"Amount"),
      TAVRIN_CONSTANT(kvLegendLayoutCustom, u"Custom"),
  };
};

}  // namespace tavrin
