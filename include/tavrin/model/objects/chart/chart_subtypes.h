// Names for the values of a chart style's Subtype. The chart type numbered n has the subtypes 10n to 10n + 9.
#pragma once

#include "tavrin/platform/types.h"

namespace tavrin {

enum KvBarChartStyleSubtypeEnum : LONG {
  kvBarChartStyleSubtypeFirst = 0,
  kvBarChartStyleSubtypeSideBySide = 0,
  kvBarChartStyleSubtypeStacked = 1,
  kvBarChartStyleSubtypePercent = 2,
  kvBarChartStyleSubtypeFaked3DSideBySide = 3,
  kvBarChartStyleSubtypeFaked3DStacked = 4,
  kvBarChartStyleSubtypeFaked3DPercent = 5,
  kvBarChartStyleSubtypeLast = 9,
};

enum KvLineChartStyleSubtypeEnum : LONG {
  kvLineChartStyleSubtypeFirst = 10,
  kvLineChartStyleSubtypeRegular = 10,
  kvLineChartStyleSubtypeStacked = 11,
  kvLineChartStyleSubtypePercentage = 12,
  kvLineChartStyleSubtypeWithMarkers = 13,
  kvLineChartStyleSubtypeStackedWithMarkers = 14,
  kvLineChartStyleSubtypePercentageWithMarkers = 15,
  kvLineChartStyleSubtypeLast = 19,
};

enum KvAreaChartStyleSubtypeEnum : LONG {
  kvAreaChartStyleSubtypeFirst = 20,
  kvAreaChartStyleSubtypeAbsolute = 20,
  kvAreaChartStyleSubtypeStacked = 21,
  kvAreaChartStyleSubtypePercent = 22,
  kvAreaChartStyleSubtypeFaked3DAbsolute = 23,
  kvAreaChartStyleSubtypeFaked3DStacked = 24,
  kvAreaChartStyleSubtypeFaked3DPercent = 25,
  kvAreaChartStyleSubtypeLast = 29,
};

enum KvPieChartStyleSubtypeEnum : LONG {
  kvPieChartStyleSubtypeFirst = 30,
  kvPieChartStyleSubtypeRegular = 30,
  kvPieChartStyleSubtypeFaked3DRegular = 31,
  kvPieChartStyleSubtypeMultiple = 32,
  kvPieChartStyleSubtypeMultipleProportional = 33,
  kvPieChartStyleSubtypeLast = 39,
};

enum KvDoughnutChartStyleSubtypeEnum : LONG {
  kvDoughnutChartStyleSubtypeFirst = 40,
  kvDoughnutChartStyleSubtypeRegular = 40,
  kvDoughnutChartStyleSubtypeMultiple = 41,
  kvDoughnutChartStyleSubtypeMultipleProportional = 42,
  kvDoughnutChartStyleSubtypeLast = 49,
};

enum Kv3DRiserChartStyleSubtypeEnum : LONG {
  kv3DRiserChartStyleSubtypeFirst = 50,
  kv3DRiserChartStyleSubtypeRegular = 50,
  kv3DRiserChartStyleSubtypePyramid = 51,
  kv3DRiserChartStyleSubtypeOctagon = 52,
  kv3DRiserChartStyleSubtypeCutcorners = 53,
  kv3DRiserChartStyleSubtypeLast = 59,
};

enum Kv3DSurfaceChartStyleSubtypeEnum : LONG {
  kv3DSurfaceChartStyleSubtypeFirst = 60,
  kv3DSurfaceChartStyleSubtypeRegular = 60,
  kv3DSurfaceChartStyleSubtypeWithSides = 61,
  kv3DSurfaceChartStyleSubtypeHoneycomb = 62,
  kv3DSurfaceChartStyleSubtypeLast = 69,
};

enum KvXYScatterChartStyleSubtypeEnum : LONG {
  kvXYScatterChartStyleSubtypeFirst = 70,
  kvXYScatterChartStyleSubtypeRegular = 70,
  kvXYScatterChartStyleSubtypeDualAxis = 71,
  kvXYScatterChartStyleSubtypeWithLabels = 72,
  kvXYScatterChartStyleSubtypeDualAxisWithLabels = 73,
  kvXYScatterChartStyleSubtypeLast = 79,
};

enum KvRadarChartStyleSubtypeEnum : LONG {
  kvRadarChartStyleSubtypeFirst = 80,
  kvRadarChartStyleSubtypeRegular = 80,
  kvRadarChartStyleSubtypeStacked = 81,
  kvRadarChartStyleSubtypeDualAxis = 82,
  kvRadarChartStyleSubtypeLast = 89,
};

enum KvBubbleChartStyleSubtypeEnum : LONG {
  kvBubbleChartStyleSubtypeFirst = 90,
  kvBubbleChartStyleSubtypeRegular = 90,
  kvBubbleChartStyleSubtypeDualAxis = 91,
  kvBubbleChartStyleSubtypeLast = 99,
};

enum KvStockedChartStyleSubtypeEnum : LONG {
  kvStockedChartStyleSubtypeFirst = 100,
  kvStockedChartStyleSubtypeHighLow = 100,
  kvStockedChartStyleSubtypeHighLowOpenClose = 101,
  kvStockedChartStyleSubtypeLast = 109,
};

}  // namespace tavrin
