#pragma once

#include "tavrin/platform/types.h"

namespace tavrin {

// The bands of a report, from top to bottom.
enum KvAreaSectionKindEnum : LONG {
  kvAreaSectionKindInvalid = 0,
  kvAreaSectionKindReportHeader = 1,
  kvAreaSectionKindPageHeader = 2,
  kvAreaSectionKindGroupHeader = 3,
  kvAreaSectionKindDetail = 4,
  kvAreaSectionKindGroupFooter = 5,
  kvAreaSectionKindPageFooter = 7,
  kvAreaSectionKindReportFooter = 8,
  kvAreaSectionKindWholeReport = 255,
};

}  // namespace tavrin
