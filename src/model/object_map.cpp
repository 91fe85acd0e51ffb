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

// Each entry also declares its class, which therefore cannot stand in the unnamed namespace below.
constexpr ObjectMapEntry objectMap[] = {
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

// The class of a base interface, which nothing implements.
template <class Interface>
constexpr TypeDescription Abstract(LPCOLESTR name, REFCLSID id, LPCOLESTR help = nullptr) {
  return DeclareCoClass<Interface>({.id = id, .name = name, .help = help, .creatable = false});
}

// A second, hidden class of a base interface, for the sake of tools that import the type library.
template <class Interface>
constexpr TypeDescription Placeholder(LPCOLESTR name, REFCLSID id) {
  TypeDescription type = Abstract<Interface>(name, id, u"A dummy COM class for VS.NET");
  type.hidden = true;
  return type;
}

constexpr TypeDescription otherTypes[] = {
    Abstract<IKVXConditionFormulas>(u"ConditionFormulas", "{43CE968A-AA4F-421F-B307-FF7F7F2BC9E7}"_guid,
                                    u"C0nditionFormulas Class"),
    Placeholder<IKVXConditionFormulas>(u"ConditionFormulas2", "{1D93EBAA-4586-4266-9A9A-E8A3E642A227}"_guid),
    Placeholder<IKVXAreaFormat>(u"AreaFormat2", "{1955F2CA-9FB2-4B9D-9CA5-B3066A7E3EAA}"_guid),
    Placeholder<IKVXArea>(u"Area2", "{724D825E-9993-47A0-99F2-40DD7CD7A5C2}"_guid),
    Placeholder<IKVXReportObject>(u"ReportObject2", "{9CA4A7B8-201F-44DA-A758-067D8C9DB939}"_guid),
    Abstract<IKVXDrawingObject>(u"DrawingObject", "{082A9667-E3CA-4965-A1C5-2040702D62B2}"_guid),
    Abstract<IKVXGraphicObject>(u"GraphicObject", "{43D34EC4-D2D6-4EF6-B346-D2EEC2DEFE5C}"_guid),
    Placeholder<IKVXGraphicObject>(u"GraphicObject2", "{68086014-9653-46D9-8714-693E97323924}"_guid),
    Placeholder<IKVXTextObject>(u"TextObject2", "{C6482413-2541-4F4D-894D-F362F7BE75ED}"_guid),
    Placeholder<IKVXParagraphElement>(u"ParagraphElement2", "{5A142198-FE33-44A4-BE4A-2D5C12AD7738}"_guid),
    Abstract<IKVXPageBasedExportFormatOptions>(u"PageBasedExportFormatOptions",
                                               "{4C99C1A7-AA4A-4D14-8329-683360B6F2FF}"_guid),
    Placeholder<IKVXPageBasedExportFormatOptions>(u"PageBasedExportFormatOptions2",
                                                  "{C1BECF43-A136-4B3D-B578-B7185368A6CA}"_guid),

    // A chart's Subtype is a plain number, so no member leads to these.
    typeDescription<KvBarChartStyleSubtypeEnum>,
    typeDescription<KvLineChartStyleSubtypeEnum>,
    typeDescription<KvAreaChartStyleSubtypeEnum>,
    typeDescription<KvPieChartStyleSubtypeEnum>,
    typeDescription<KvDoughnutChartStyleSubtypeEnum>,
    typeDescription<Kv3DRiserChartStyleSubtypeEnum>,
    typeDescription<Kv3DSurfaceChartStyleSubtypeEnum>,
    typeDescription<KvXYScatterChartStyleSubtypeEnum>,
    typeDescription<KvRadarChartStyleSubtypeEnum>,
    typeDescription<KvBubbleChartStyleSubtypeEnum>,
    typeDescription<KvStockedChartStyleSubtypeEnum>,
};

constexpr GUID imports[] = {LIBID_Dravik, LIBID_Pellam, LIBID_Quenby};

constexpr Library libraries[] = {
    {LIBID_KorvelZorudurCorvaneLib, u"KorvelZorudurCorvaneLib", objectMap, otherTypes, imports}};

}  // namespace

std::span<const Library> ServedLibraries() { return libraries; }

}  // namespace tavrin
