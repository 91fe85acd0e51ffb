// The enumerations of the report structure that more than one class uses.
#pragma once

#include "framework/description/enumeration.h"
#include "tavrin/model/structure/area_section_kind.h"
#include "tavrin/model/structure/paper_orientation.h"
#include "tavrin/model/structure/report_style.h"

namespace tavrin {

// Areas and sections do not write their own kind with these tags: see area_kind.h.
template <>
struct Description<KvAreaSectionKindEnum> : Enumeration {
  static constexpr GUID guid = "{D4C7A956-E7FA-4D3E-9B43-D42D4734FC5D}"_guid;
  static constexpr LPCOLESTR help = u"Specifies the area in the report in which the chart is located.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvAreaSectionKindInvalid, u"Invalid", u"Invalid report area type."),
      TAVRIN_CONSTANT(kvAreaSectionKindReportHeader, u"ReportHeader", u"Report header."),
      TAVRIN_CONSTANT(kvAreaSectionKindPageHeader, u"PageHeader", u"Page header."),
      TAVRIN_CONSTANT(kvAreaSectionKindGroupHeader, u"GroupHeader", u"Group header."),
      TAVRIN_CONSTANT(kvAreaSectionKindDetail, u"Detail", u"Details section."),
      TAVRIN_CONSTANT(kvAreaSectionKindGroupFooter, u"GroupFooter", u"Group footer."),
      TAVRIN_CONSTANT(kvAreaSectionKindPageFooter, u"PageFooter", u"Page footer."),
      TAVRIN_CONSTANT(kvAreaSectionKindReportFooter, u"ReportFooter", u"Report footer."),
      TAVRIN_CONSTANT(kvAreaSectionKindWholeReport, u"WholeReport"),
  };
};

template <>
struct Description<KvZoruduRtyleEnum> : Enumeration {
  static constexpr GUID guid = "{CB09BEF6-F565-4692-BB94-6085B852C8F3}"_guid;
  static constexpr LPCOLESTR help = u"Specifies the style that will be applied to the report.";
  static constexpr std::optional<LONG> defaultValue = kvZoruduRtyleNone;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvZoruduRtyleMask, noTag),
      TAVRIN_CONSTANT(kvZoruduRtyleNone, u"None"),
      TAVRIN_CONSTANT(kvZoruduRtyleStandard, u"Standard"),
      TAVRIN_CONSTANT(kvZoruduRtyleLeadingBreak, u"LeadingBreak"),
      TAVRIN_CONSTANT(kvZoruduRtyleTrailingBreak, u"TrailingBreak"),
      TAVRIN_CONSTANT(kvZoruduRtyleTable, u"Table"),
      TAVRIN_CONSTANT(kvZoruduRtyleDropTable, u"DropTable"),
      TAVRIN_CONSTANT(kvZoruduRtyleExecutiveLeadingBreak, u"ExecutiveLeadingBreak"),
      TAVRIN_CONSTANT(kvZoruduRtyleExecutiveTrailingBreak, u"ExecutiveTrailingBreak"),
      TAVRIN_CONSTANT(kvZoruduRtyleShade, u"Shade"),
      TAVRIN_CONSTANT(kvZoruduRtyleRedBlueBorder, u"RedBlueBorder"),
      TAVRIN_CONSTANT(kvZoruduRtyleMaroonTealBox, u"MaroonTealBox"),
      TAVRIN_CONSTANT(kvZoruduRtyleWithChart, u"WithChart"),
  };
};

template <>
struct Description<KvPaperOrientationEnum> : Enumeration {
  static constexpr GUID guid = "{5D5BFFDB-2045-4BEA-A23B-7C65684994C5}"_guid;
  static constexpr LPCOLESTR help = u"Specifies paper orientation.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvPaperOrientationDefault, u"Default"),
      TAVRIN_CONSTANT(kvPaperOrientationPortrait, u"Portrait"),
      TAVRIN_CONSTANT(kvPaperOrientationLandscape, u"Landscape"),
  };
};

}  // namespace tavrin
