// Subtype is a plain number, so no member leads to these enumerations and the object map lists them.
#pragma once

#include "framework/description/enumeration.h"
#include "tavrin/model/objects/chart/chart_subtypes.h"

namespace tavrin {

template <>
struct Description<KvBarChartStyleSubtypeEnum> : Enumeration {
  static constexpr GUID guid = "{BFF961A3-A78B-4A19-81F1-32C5B1F530AF}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvBarChartStyleSubtypeFirst, noTag),
      TAVRIN_CONSTANT(kvBarChartStyleSubtypeSideBySide, noTag),
      TAVRIN_CONSTANT(kvBarChartStyleSubtypeStacked, noTag),
      TAVRIN_CONSTANT(kvBarChartStyleSubtypePercent, noTag),
      TAVRIN_CONSTANT(kvBarChartStyleSubtypeFaked3DSideBySide, noTag),
      TAVRIN_CONSTANT(kvBarChartStyleSubtypeFaked3DStacked, noTag),
      TAVRIN_CONSTANT(kvBarChartStyleSubtypeFaked3DPercent, noTag),
      TAVRIN_CONSTANT(kvBarChartStyleSubtypeLast, noTag),
  };
};

template <>
struct Description<KvLineChartStyleSubtypeEnum> : Enumeration {
  static constexpr GUID guid = "{E2C6409D-C8A7-4B7E-A5CB-2AB6348A81AE}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvLineChartStyleSubtypeFirst, noTag),
      TAVRIN_CONSTANT(kvLineChartStyleSubtypeRegular, noTag),
      TAVRIN_CONSTANT(kvLineChartStyleSubtypeStacked, noTag),
      TAVRIN_CONSTANT(kvLineChartStyleSubtypePercentage, noTag),
      TAVRIN_CONSTANT(kvLineChartStyleSubtypeWithMarkers, noTag),
      TAVRIN_CONSTANT(kvLineChartStyleSubtypeStackedWithMarkers, noTag),
      TAVRIN_CONSTANT(kvLineChartStyleSubtypePercentageWithMarkers, noTag),
      TAVRIN_CONSTANT(kvLineChartStyleSubtypeLast, noTag),
  };
};

template <>
struct Description<KvAreaChartStyleSubtypeEnum> : Enumeration {
  static constexpr GUID guid = "{78B8871D-D739-4CAE-9814-C100175F28BB}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvAreaChartStyleSubtypeFirst, noTag),
      TAVRIN_CONSTANT(kvAreaChartStyleSubtypeAbsolute, noTag),
      TAVRIN_CONSTANT(kvAreaChartStyleSubtypeStacked, noTag),
      TAVRIN_CONSTANT(kvAreaChartStyleSubtypePercent, noTag),
      TAVRIN_CONSTANT(kvAreaChartStyleSubtypeFaked3DAbsolute, noTag),
      TAVRIN_CONSTANT(kvAreaChartStyleSubtypeFaked3DStacked, noTag),
      TAVRIN_CONSTANT(kvAreaChartStyleSubtypeFaked3DPercent, noTag),
      TAVRIN_CONSTANT(kvAreaChartStyleSubtypeLast, noTag),
  };
};

template <>
struct Description<KvPieChartStyleSubtypeEnum> : Enumeration {
  static constexpr GUID guid = "{4D82F3D9-B6E9-4938-8DDD-959F832B84B7}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvPieChartStyleSubtypeFirst, noTag),
      TAVRIN_CONSTANT(kvPieChartStyleSubtypeRegular, noTag),
      TAVRIN_CONSTANT(kvPieChartStyleSubtypeFaked3DRegular, noTag),
      TAVRIN_CONSTANT(kvPieChartStyleSubtypeMultiple, noTag),
      TAVRIN_CONSTANT(kvPieChartStyleSubtypeMultipleProportional, noTag),
      TAVRIN_CONSTANT(kvPieChartStyleSubtypeLast, noTag),
  };
};

template <>
struct Description<KvDoughnutChartStyleSubtypeEnum> : Enumeration {
  static constexpr GUID guid = "{DB651D9E-0A4C-4149-A710-6869FCC81216}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvDoughnutChartStyleSubtypeFirst, noTag),
      TAVRIN_CONSTANT(kvDoughnutChartStyleSubtypeRegular, noTag),
      TAVRIN_CONSTANT(kvDoughnutChartStyleSubtypeMultiple, noTag),
      TAVRIN_CONSTANT(kvDoughnutChartStyleSubtypeMultipleProportional, noTag),
      TAVRIN_CONSTANT(kvDoughnutChartStyleSubtypeLast, noTag),
  };
};

template <>
struct Description<Kv3DRiserChartStyleSubtypeEnum> : Enumeration {
  static constexpr GUID guid = "{A7631414-3585-4CEA-8520-F87DDFFC6455}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kv3DRiserChartStyleSubtypeFirst, noTag),
      TAVRIN_CONSTANT(kv3DRiserChartStyleSubtypeRegular, noTag),
      TAVRIN_CONSTANT(kv3DRiserChartStyleSubtypePyramid, noTag),
      TAVRIN_CONSTANT(kv3DRiserChartStyleSubtypeOctagon, noTag),
      TAVRIN_CONSTANT(kv3DRiserChartStyleSubtypeCutcorners, noTag),
      TAVRIN_CONSTANT(kv3DRiserChartStyleSubtypeLast, noTag),
  };
};

template <>
struct Description<Kv3DSurfaceChartStyleSubtypeEnum> : Enumeration {
  static constexpr GUID guid = "{22F5BCBF-36DA-439C-8FC8-359C3EB544F9}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kv3DSurfaceChartStyleSubtypeFirst, noTag),
      TAVRIN_CONSTANT(kv3DSurfaceChartStyleSubtypeRegular, noTag),
      TAVRIN_CONSTANT(kv3DSurfaceChartStyleSubtypeWithSides, noTag),
      TAVRIN_CONSTANT(kv3DSurfaceChartStyleSubtypeHoneycomb, noTag),
      TAVRIN_CONSTANT(kv3DSurfaceChartStyleSubtypeLast, noTag),
  };
};

template <>
struct Description<KvXYScatterChartStyleSubtypeEnum> : Enumeration {
  static constexpr GUID guid = "{E6A2DC20-F277-4797-A2BF-0E837A462EA1}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvXYScatterChartStyleSubtypeFirst, noTag),
      TAVRIN_CONSTANT(kvXYScatterChartStyleSubtypeRegular, noTag),
      TAVRIN_CONSTANT(kvXYScatterChartStyleSubtypeDualAxis, noTag),
      TAVRIN_CONSTANT(kvXYScatterChartStyleSubtypeWithLabels, noTag),
      TAVRIN_CONSTANT(kvXYScatterChartStyleSubtypeDualAxisWithLabels, noTag),
      TAVRIN_CONSTANT(kvXYScatterChartStyleSubtypeLast, noTag),
  };
};

template <>
struct Description<KvRadarChartStyleSubtypeEnum> : Enumeration {
  static constexpr GUID guid = "{6BB5896B-684A-4B0F-A27C-12335B879CC9}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvRadarChartStyleSubtypeFirst, noTag),   TAVRIN_CONSTANT(kvRadarChartStyleSubtypeRegular, noTag),
      TAVRIN_CONSTANT(kvRadarChartStyleSubtypeStacked, noTag), TAVRIN_CONSTANT(kvRadarChartStyleSubtypeDualAxis, noTag),
      TAVRIN_CONSTANT(kvRadarChartStyleSubtypeLast, noTag),
  };
};

template <>
struct Description<KvBubbleChartStyleSubtypeEnum> : Enumeration {
  static constexpr GUID guid = "{D9528FE4-C5CC-4997-BE61-513A06EE3EAD}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvBubbleChartStyleSubtypeFirst, noTag),
      TAVRIN_CONSTANT(kvBubbleChartStyleSubtypeRegular, noTag),
      TAVRIN_CONSTANT(kvBubbleChartStyleSubtypeDualAxis, noTag),
      TAVRIN_CONSTANT(kvBubbleChartStyleSubtypeLast, noTag),
  };
};

template <>
struct Description<KvStockedChartStyleSubtypeEnum> : Enumeration {
  static constexpr GUID guid = "{4BCC1BFC-DB2E-4CC9-A0AE-8D2D2C122F50}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvStockedChartStyleSubtypeFirst, noTag),
      TAVRIN_CONSTANT(kvStockedChartStyleSubtypeHighLow, noTag),
      TAVRIN_CONSTANT(kvStockedChartStyleSubtypeHighLowOpenClose, noTag),
      TAVRIN_CONSTANT(kvStockedChartStyleSubtypeLast, noTag),
  };
};

}  // namespace tavrin
