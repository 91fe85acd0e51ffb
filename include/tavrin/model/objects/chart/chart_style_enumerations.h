// The values of a chart style's type and settings.
#pragma once

#include "tavrin/platform/types.h"

namespace tavrin {

enum KvChartStyleTypeEnum : LONG {
  kvChartStyleTypeBar = 0,
  kvChartStyleTypeLine = 1,
  kvChartStyleTypeArea = 2,
  kvChartStyleTypePie = 3,
  kvChartStyleTypeDoughnut = 4,
  kvChartStyleType3DRiser = 5,
  kvChartStyleType3DSurface = 6,
  kvChartStyleTypeXYScatter = 7,
  kvChartStyleTypeRadar = 8,
  kvChartStyleTypeBubble = 9,
  kvChartStyleTypeStocked = 10,
  kvChartStyleTypeNumeric = 11,
  kvChartStyleTypeGauge = 12,
  kvChartStyleTypeGantt = 13,
  kvChartStyleTypeFunnel = 14,
  kvChartStyleTypeHistogram = 15,
  kvChartStyleTypeOrganizational = 16,
  kvChartStyleTypeUserDefined = 50,
  kvChartStyleTypeUnknown = 100,
};

enum KvChartColorEnum : LONG {
  kvChartColorColor = 0,
  kvChartColorBW = 1,
};

enum KvLegendPositionEnum : LONG {
  kvLegendPositionUpperRight = 0,
  kvLegendPositionBottomCenter = 1,
  kvLegendPositionTopCenter = 2,
  kvLegendPositionRight = 3,
  kvLegendPositionLeft = 4,
  kvLegendPositionCustom = 5,
};

enum KvBarSizeEnum : LONG {
  kvBarSizeMin = 0,
  kvBarSizeSmall = 1,
  kvBarSizeAverage = 2,
  kvBarSizeLarge = 3,
  kvBarSizeMax = 4,
};

// A larger pie has a smaller value.
enum KvPieSizeEnum : LONG {
  kvPieSizeMin = 64,
  kvPieSizeSmall = 48,
  kvPieSizeAverage = 32,
  kvPieSizeLarge = 16,
  kvPieSizeMax = 0,
};

enum KvSliceDetachmentEnum : LONG {
  kvSliceDetachmentNoDetachment = 0,
  kvSliceDetachmentSmallestSlice = 1,
  kvSliceDetachmentLargestSlice = 2,
};

enum KvMarkerSizeEnum : LONG {
  kvMarkerSizeSmall = 0,
  kvMarkerSizeMediumSmall = 1,
  kvMarkerSizeMedium = 2,
  kvMarkerSizeMediumLarge = 3,
  kvMarkerSizeLarge = 4,
};

enum KvMarkerShapeEnum : LONG {
  kvMarkerShapeRectangle = 1,
  kvMarkerShapeCircle = 4,
  kvMarkerShapeDiamond = 5,
  kvMarkerShapeTriangle = 8,
};

enum KvGridTypeEnum : LONG {
  kvGridTypeNone = 0,
  kvGridTypeMinor = 1,
  kvGridTypeMajor = 2,
  kvGridTypeBoth = 3,
};

enum KvNumberFormatEnum : LONG {
  kvNumberFormatNoDecimal = 0,
  kvNumberFormatOneDecimal = 1,
  kvNumberFormatTwoDecimal = 2,
  kvNumberFormatCurrencyNoDecimal = 3,
  kvNumberFormatCurrencyTwoDecimal = 4,
  kvNumberFormatPercentNoDecimal = 5,
  kvNumberFormatPercentOneDecimal = 6,
  kvNumberFormatPercentTwoDecimal = 7,
};

enum KvDivisionMethodEnum : LONG {
  kvDivisionMethodAutomatic = 0,
  kvDivisionMethodManual = 1,
};

enum KvChartDataPointEnum : LONG {
  kvChartDataPointNone = 0,
  kvChartDataPointShowLabel = 1,
  kvChartDataPointShowValue = 2,
};

enum KvViewingAngleEnum : LONG {
  kvViewingAngleStandard = 1,
  kvViewingAngleTallView = 2,
  kvViewingAngleTopView = 3,
  kvViewingAngleDistortedView = 4,
  kvViewingAngleShortView = 5,
  kvViewingAngleGroupEyeView = 6,
  kvViewingAngleGroupEmphasisView = 7,
  kvViewingAngleFewSeriesView = 8,
  kvViewingAngleFewGroupsView = 9,
  kvViewingAngleDistortedStdView = 10,
  kvViewingAngleThickGroupsView = 11,
  kvViewingAngleShorterView = 12,
  kvViewingAngleThickSeriesView = 13,
  kvViewingAngleThickStdView = 14,
  kvViewingAngleBirdsEyeView = 15,
  kvViewingAngleMaxView = 16,
};

enum KvLegendLayoutEnum : LONG {
  kvLegendLayoutInvalid = -1,
  kvLegendLayoutPercentage = 0,
  kvLegendLayoutAmount = 1,
  kvLegendLayoutCustom = 2,
};

}  // namespace tavrin
