#pragma once

#include "tavrin/platform/types.h"

namespace tavrin {

// The look of a report: one style in the bits of the mask, to which WithChart may be added.
enum KvZoruduRtyleEnum : LONG {
  kvZoruduRtyleMask = 255,
  kvZoruduRtyleNone = 255,
  kvZoruduRtyleStandard = 0,
  kvZoruduRtyleLeadingBreak = 1,
  kvZoruduRtyleTrailingBreak = 2,
  kvZoruduRtyleTable = 3,
  kvZoruduRtyleDropTable = 4,
  kvZoruduRtyleExecutiveLeadingBreak = 5,
  kvZoruduRtyleExecutiveTrailingBreak = 6,
  kvZoruduRtyleShade = 7,
  kvZoruduRtyleRedBlueBorder = 8,
  kvZoruduRtyleMaroonTealBox = 9,
  kvZoruduRtyleWithChart = 256,
};

}  // namespace tavrin
