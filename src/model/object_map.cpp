// The classes that the library serves, and what else its type library lists.

#include "framework/server/module.h"
#include "model/objects/chart/subtypes.h"
#include "tavrin/library_ids.h"
#include "tavrin/model/export/page_based_export_format_options.h"
#include "tavrin/model/formats/condition_formulas.h"
#include "tavrin/model/objects/drawing_object.h"
#include "tavrin/model/objects/graphic_object.h"
#include "tavrin/model/structure/area.h"
#include "tavrin/model/text/text_object.h"

namespace tavrin {

// A class that is not built yet is left out of the map.
template <class Class>
[[gnu::weak]] ClassObject& ClassOf();

const ObjectMapEntry objectMap[] = {
    ClassOf<class CQXReportDefinition>,
    ClassOf<class CKVXSection>,
    ClassOf<class CKVXSections>,
    ClassOf<class CKVXArea>,
    ClassOf<class CKVXAreas>,
    ClassOf<class CQXChartObject>,
    ClassOf<class CQXReportObject>,
    ClassOf<class CQXReportObjects>,
    ClassOf<class CQXChartDefinition>,
    ClassOf<class CQXCrossTabChartDefinition>,
    ClassOf<class CQXChartStyle>,
    ClassOf<class CQXFontColor>,
    ClassOf<class CQXReportDocument>,
    ClassOf<class CQXSimpleTextObject>,
    ClassOf<class CQXFieldObject>,
    ClassOf<class CQXBorder>,
    ClassOf<class CQXFont>,
    ClassOf<class CKVXSectionFormat>,
    ClassOf<class CKVXAreaFormat>,
    ClassOf<class CQXReportOptions>,
    ClassOf<class CQXPageMargins>,
    ClassOf<class CQXPrintOptions>,
    ClassOf<class CQXFieldFormat>,
    ClassOf<class CQXBooleanFieldFormat>,
    ClassOf<class CQXObjectFormat>,
    ClassOf<class CQXNumericFieldFormat>,
    ClassOf<class CQXDateFieldFormat>,
    ClassOf<class CQXDateTimeFieldFormat>,
    ClassOf<class CQXTimeFieldFormat>,
    ClassOf<class CQXSubreportObject>,
    ClassOf<class CQXLineObject>,
    ClassOf<class CQXCommonFieldFormat>,
    ClassOf<class CQXBoxObject>,
    ClassOf<class CQXCrossTabObject>,
    ClassOf<class CQXOlapGridObject>,
    ClassOf<class CQXMapObject>,
    ClassOf<class CQXFlashObject>,
    ClassOf<class CQXBlobFieldObject>,
    ClassOf<class CQXSubreportLinks>,
    ClassOf<class CQXSubreportLink>,
    ClassOf<class CQXChartTextOptions>,
    ClassOf<class CQXExcelViewDocument>,
    ClassOf<class CQXExcelViewInfos>,
    ClassOf<class CQXExcelViewInfo>,
    ClassOf<class CPictureFormat>,
    ClassOf<class CPictureObject>,
    ClassOf<class CKVXIndentAndSpacingFormat>,
    ClassOf<class CKVXStringFieldFormat>,
    ClassOf<class CKVXParagraphElements>,
    ClassOf<class CKVXParagraph>,
    ClassOf<class CKVXTabStops>,
    ClassOf<class CKVXTabStop>,
    ClassOf<class CKVXParagraphs>,
    ClassOf<class CKVXTextObject>,
    ClassOf<class CKVXParagraphElement>,
    ClassOf<class CKVXParagraphTextElement>,
    ClassOf<class CKVXParagraphFieldElement>,
    ClassOf<class CKVXMultiColumnArea>,
    ClassOf<class CKVXGroupAreaFormat>,
    ClassOf<class CKVXCrossTabStyle>,
    ClassOf<class CKVXCrossTabFormat>,
    ClassOf<class CConditionFormula>,
    ClassOf<class CFieldHeadingObject>,
    ClassOf<class CBooleanFieldFormatConditionFormulas>,
    ClassOf<class CBorderConditionFormulas>,
    ClassOf<class CPageMarginConditionFormulas>,
    ClassOf<class CCommonFieldFormatConditionFormulas>,
    ClassOf<class CDateFieldFormatConditionFormulas>,
    ClassOf<class CDateTimeFieldFormatConditionFormulas>,
    ClassOf<class CFontColorConditionFormulas>,
    ClassOf<class CNumericFieldFormatConditionFormulas>,
    ClassOf<class CObjectFormatConditionFormulas>,
    ClassOf<class CSectionAreaFormatConditionFormulas>,
    ClassOf<class CTimeFieldFormatConditionFormulas>,
    ClassOf<class ReportPartID>,
    ClassOf<class ReportPartIDs>,
    ClassOf<class CReportPartBookmark>,
    ClassOf<class CTextObjectFormat>,
    ClassOf<class RepositoryLogonInfo>,
    ClassOf<class KVDrillDownRequestContext>,
    ClassOf<class CExcelExportFormatOptions>,
    ClassOf<class CExportOptions>,
    ClassOf<class KVPageRequestContext>,
    ClassOf<class CPDFExportFormatOptions>,
    ClassOf<class PromptingRequestInfo>,
    ClassOf<class ReportPartFetchOptions>,
    ClassOf<class ReportPartRequestContext>,
    ClassOf<class DrillReportPartRequestContext>,
    ClassOf<class CKVXReportPartNavigationRequestContext>,
    ClassOf<class CKVXReportPartNavigationResult>,
    ClassOf<class CRequestContext>,
    ClassOf<class KVFindTextRequestContext>,
    ClassOf<class KVFindGroupRequestContext>,
    ClassOf<class ZoruduRtateInfo>,
    ClassOf<class CRTFWordExportFormatOptions>,
    ClassOf<class CHTMLExportFormatOptions>,
    ClassOf<class CSubreportRequestContext>,
    ClassOf<class KVTotallerNodeID>,
    ClassOf<class KVTotallerRequestContext>,
    ClassOf<class CDataOnlyExcelExportFormatOptions>,
    ClassOf<class CTextExportFormatOptions>,
    ClassOf<class CCharacterSeparatedValuesExportFormatOptions>,
    ClassOf<class CEditableRTFExportFormatOptions>,
    ClassOf<class CRPTExportFormatOptions>,
    ClassOf<class CXMLExportFormatOptions>,
    ClassOf<class CQXSortInfos>,
    ClassOf<class CQXSortInfo>,
    ClassOf<class CXMLExportFormat>,
    ClassOf<class CXMLExportFormats>,
    ClassOf<class KVGetExportInfoRequestContext>,
    ClassOf<class CPaginatedTextExportFormatOptions>,
    ClassOf<class CExportOptionsList>,
};

namespace {

constexpr LPCOLESTR placeholderHelp = u"A dummy COM class for VS.NET";

// Formats
constexpr TypeDescription conditionFormulas =
    DeclareCoClass<IKVXConditionFormulas>({.id = "{43CE968A-AA4F-421F-B307-FF7F7F2BC9E7}"_guid,
                                           .name = u"ConditionFormulas",
                                           .help = u"C0nditionFormulas Class",
                                           .creatable = false});
constexpr TypeDescription conditionFormulas2 =
    DeclareCoClass<IKVXConditionFormulas>({.id = "{1D93EBAA-4586-4266-9A9A-E8A3E642A227}"_guid,
                                           .name = u"ConditionFormulas2",
                                           .help = placeholderHelp,
                                           .creatable = false,
                                           .hidden = true});

// Structure
constexpr TypeDescription areaFormat2 =
    DeclareCoClass<IKVXAreaFormat>({.id = "{1955F2CA-9FB2-4B9D-9CA5-B3066A7E3EAA}"_guid,
                                    .name = u"AreaFormat2",
                                    .help = placeholderHelp,
                                    .creatable = false,
                                    .hidden = true});
constexpr TypeDescription area2 = DeclareCoClass<IKVXArea>({.id = "{724D825E-9993-47A0-99F2-40DD7CD7A5C2}"_guid,
                                                            .name = u"Area2",
                                                            .help = placeholderHelp,
                                                            .creatable = false,
                                                            .hidden = true});
constexpr TypeDescription reportObject2 =
    DeclareCoClass<IKVXReportObject>({.id = "{9CA4A7B8-201F-44DA-A758-067D8C9DB939}"_guid,
                                      .name = u"ReportObject2",
                                      .help = placeholderHelp,
                                      .creatable = false,
                                      .hidden = true});

// Report objects
constexpr TypeDescription drawingObject = DeclareCoClass<IKVXDrawingObject>(
    {.id = "{082A9667-E3CA-4965-A1C5-2040702D62B2}"_guid, .name = u"DrawingObject", .creatable = false});
constexpr TypeDescription graphicObject = DeclareCoClass<IKVXGraphicObject>(
    {.id = "{43D34EC4-D2D6-4EF6-B346-D2EEC2DEFE5C}"_guid, .name = u"GraphicObject", .creatable = false});
constexpr TypeDescription graphicObject2 =
    DeclareCoClass<IKVXGraphicObject>({.id = "{68086014-9653-46D9-8714-693E97323924}"_guid,
                                       .name = u"GraphicObject2",
                                       .help = placeholderHelp,
                                       .creatable = false,
                                       .hidden = true});

// Text
constexpr TypeDescription textObject2 =
    DeclareCoClass<IKVXTextObject>({.id = "{C6482413-2541-4F4D-894D-F362F7BE75ED}"_guid,
                                    .name = u"TextObject2",
                                    .help = placeholderHelp,
                                    .creatable = false,
                                    .hidden = true});
constexpr TypeDescription paragraphElement2 =
    DeclareCoClass<IKVXParagraphElement>({.id = "{5A142198-FE33-44A4-BE4A-2D5C12AD7738}"_guid,
                                          .name = u"ParagraphElement2",
                                          .help = placeholderHelp,
                                          .creatable = false,
                                          .hidden = true});

// Export options
constexpr TypeDescription pageBasedExportFormatOptions = DeclareCoClass<IKVXPageBasedExportFormatOptions>(
    {.id = "{4C99C1A7-AA4A-4D14-8329-683360B6F2FF}"_guid, .name = u"PageBasedExportFormatOptions", .creatable = false});
constexpr TypeDescription pageBasedExportFormatOptions2 =
    DeclareCoClass<IKVXPageBasedExportFormatOptions>({.id = "{C1BECF43-A136-4B3D-B578-B7185368A6CA}"_guid,
                                                      .name = u"PageBasedExportFormatOptions2",
                                                      .help = placeholderHelp,
                                                      .creatable = false,
                                                      .hidden = true});

constexpr const TypeDescription* otherTypes[] = {
    // Formats
    &conditionFormulas,
    &conditionFormulas2,
    // Structure
    &areaFormat2,
    &area2,
    &reportObject2,

    // Report objects
    &drawingObject,
    &graphicObject,
    &graphicObject2,

    // Charts
    &typeDescription<KvBarChartStyleSubtypeEnum>,
    &typeDescription<KvLineChartStyleSubtypeEnum>,
    &typeDescription<KvAreaChartStyleSubtypeEnum>,
    &typeDescription<KvPieChartStyleSubtypeEnum>,
    &typeDescription<KvDoughnutChartStyleSubtypeEnum>,
    &typeDescription<Kv3DRiserChartStyleSubtypeEnum>,
    &typeDescription<Kv3DSurfaceChartStyleSubtypeEnum>,
    &typeDescription<KvXYScatterChartStyleSubtypeEnum>,
    &typeDescription<KvRadarChartStyleSubtypeEnum>,
    &typeDescription<KvBubbleChartStyleSubtypeEnum>,
    &typeDescription<KvStockedChartStyleSubtypeEnum>,

    // Text
    &textObject2,
    &paragraphElement2,

    // Export options
    &pageBasedExportFormatOptions,
    &pageBasedExportFormatOptions2,
};

constexpr GUID imports[] = {LIBID_Dravik, LIBID_Pellam, LIBID_Quenby};

}  // namespace

std::span<const Library> ServedLibraries() {
  static ObjectMapEntry built[std::size(objectMap)];
  static const Library library = {LIBID_KorvelZorudurCorvaneLib,
                                  u"KorvelZorudurCorvaneLib",
                                  {built, std::remove_copy(std::begin(objectMap), std::end(objectMap), built, nullptr)},
                                  otherTypes,
                                  imports};
  return {&library, 1};
}

}  // namespace tavrin
