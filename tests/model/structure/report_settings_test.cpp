// What a document holds beside its definition: report options, print options and spreadsheet views.

#include "support/objects.h"
#include "tavrin/model/structure/excel_view_document.h"
#include "tavrin/model/structure/print_options.h"
#include "tavrin/model/structure/report_options.h"

namespace tavrin::test {
namespace {

using testing::HasSubstr;

TEST(ReportSettings, SaveTheirDefaults) {
  // The full text is compared, so an added member, another default or another order of elements
  // fails here.
  const std::pair<CLSID, const char*> cases[] = {
      {CLSID_PrintOptions,
       "<SavedDriverName xsi:nil=\"true\"/><SavedPrinterName xsi:nil=\"true\"/><SavedPortName xsi:nil=\"true\"/>"
       "<DriverName xsi:nil=\"true\"/><PrinterName xsi:nil=\"true\"/><PortName xsi:nil=\"true\"/><PageMargins/>"
       "<PageContentWidth>0</PageContentWidth><PageContentHeight>0</PageContentHeight>"
       "<PaperOrientation>Portrait</PaperOrientation><PaperSize>Default</PaperSize>"
       "<PaperSource>FormSource</PaperSource><PrinterDuplex>Default</PrinterDuplex>"
       "<DissociatePageSizeAndPrinterPaperSize>false</DissociatePageSizeAndPrinterPaperSize>"},
      {CLSID_PageMargins, "<Left>0</Left><Right>0</Right><Top>0</Top><Bottom>0</Bottom><PageMarginConditionFormulas/>"},
      {CLSID_ExcelViewDocument, "<Storage/><ViewInfos/>"},
      {CLSID_ExcelViewInfo,
       "<GroupPath/><LinkedData>false</LinkedData><SelectedData>false</SelectedData><Dirty>true</Dirty>"
       "<SearchFilter/><SearchFields/><Sheet xsi:nil=\"true\"/><Table xsi:nil=\"true\"/><Range xsi:nil=\"true\"/>"},
  };
  for (const auto& [classId, xml] : cases) {
    // Creating through IDispatch lets one loop serve classes that have different interfaces.
    for (const XmlPath path : bothPaths) EXPECT_EQ(MembersXml(Create<IDispatch>(classId), path), xml);
  }
}

TEST(ReportOptions, SavesItsDefaultsWithTheLastTwoInAnotherOrderOnEachPath) {
  // Holds the elements that come in the same order on both paths; the two that change places are
  // kept apart below.
  const std::string first =
      "<EnableUseDummyData>false</EnableUseDummyData><EnableVerifyOnEveryPrint>false</EnableVerifyOnEveryPrint>"
      "<EnableUseCaseInsensitiveSQLData>true</EnableUseCaseInsensitiveSQLData>"
      "<ConvertDateTimeType>KeepDateTimeType</ConvertDateTimeType>"
      "<EnableTranslateDOSMemos>true</EnableTranslateDOSMemos>"
      "<EnableTranslateDOSStrings>true</EnableTranslateDOSStrings>"
      "<EnableUseIndexForSpeed>true</EnableUseIndexForSpeed><EnableAsyncQuery>true</EnableAsyncQuery>"
      "<EnableSelectDistinctRecords>true</EnableSelectDistinctRecords>"
      "<EnableSaveSummariesWithReport>true</EnableSaveSummariesWithReport>"
      "<EnableSaveDataWithReport>true</EnableSaveDataWithReport>"
      "<EnablePushDownGroupBy>false</EnablePushDownGroupBy><DisplayGroupContentView>false</DisplayGroupContentView>"
      "<PreferredView>QueryView</PreferredView><CanSelectDistinctRecords>true</CanSelectDistinctRecords>"
      "<CanSetTableLocation>false</CanSetTableLocation><MaxNumOfRecords>-1</MaxNumOfRecords>"
      "<InitialReportPartName xsi:nil=\"true\"/><InitialDataContext xsi:nil=\"true\"/>"
      "<RowsetBatchSize>0</RowsetBatchSize><NumOfBrowsingRecords>0</NumOfBrowsingRecords>"
      "<CubeBuilderType>0</CubeBuilderType><ZoruduRtyle>None</ZoruduRtyle>"
      "<NumOfCachedBatches>-1</NumOfCachedBatches><RefreshVRProperties>true</RefreshVRProperties>"
      "<ErrorOnMaxNumOfRecords>true</ErrorOnMaxNumOfRecords>";
  // Joined in either order by the two expectations, so a change of order on one path cannot pass
  // unnoticed on the other.
  const std::string otherNulls = "<ConvertOtherNullsToDefault>false</ConvertOtherNullsToDefault>";
  const std::string nullField = "<ConvertNullFieldToDefault>false</ConvertNullFieldToDefault>";
  const auto options = Create<IKVXReportOptions>(CLSID_ReportOptions);
  EXPECT_EQ(MembersXml(options, XmlPath::document), first + otherNulls + nullField);
  EXPECT_EQ(MembersXml(options, XmlPath::events), first + nullField + otherNulls);
}

TEST(ReportOptions, KeepsAnyCubeBuilderTypeButLosesAStyleWithTheChartFlag) {
  const auto options = Create<IKVXReportOptions>(CLSID_ReportOptions);
  Ok(options->put_CubeBuilderType(static_cast<KvCubeBuilderTypeEnum>(7)));
  // The table style joined with the chart flag is written as None, so the XML no longer tells what
  // was set. The cube builder type is written as a number, which is why even 7 comes back.
  Ok(options->put_ZoruduRtyle(static_cast<KvZoruduRtyleEnum>(kvZoruduRtyleTable | kvZoruduRtyleWithChart)));
  for (const XmlPath path : bothPaths) {
    // The closing bracket after None makes sure that the style's text ends there and is not the
    // start of a longer name.
    EXPECT_THAT(MembersXml(options, path), HasSubstr("<CubeBuilderType>7</CubeBuilderType><ZoruduRtyle>None<"));
    EXPECT_EQ(Read(Reloaded(options, {path}), &IKVXReportOptions::get_CubeBuilderType), 7);
  }
}

TEST(PrintOptions, CarriesMarginsWithTheirFormulas) {
  const auto margins = Create<IKVXPageMargins>(CLSID_PageMargins);
  const auto options = Create<IKVXPrintOptions>(CLSID_PrintOptions);
  Ok(options->put_PageMargins(margins));
  // Margins that still have all their defaults already make the options differ from new ones,
  // which hold no margins.
  EXPECT_FALSE(AreEqual(options, Create<IKVXPrintOptions>(CLSID_PrintOptions)));

  const auto formulas = Read(margins, &IKVXPageMargins::get_PageMarginConditionFormulas);
  // The formulas have been read by now but none has been set, and the element is still written
  // empty, just as for margins whose formulas were never asked for.
  for (const XmlPath path : bothPaths) {
    EXPECT_THAT(MembersXml(options, path), HasSubstr("<PageMarginConditionFormulas/>"));
  }
  // The formula is reached through the margins and not through the options. That it shows up in
  // the saved options below proves that they hold this same margins object.
  PutByName(GetByName(formulas, u"Formula", {LONG{kvPageMarginConditionFormulaTypeTop}}).pdispVal, u"Text", u"720");
  // A negative margin must come through cloning and XML like any other value.
  Ok(margins->put_Left(-100));
  Ok(options->put_PaperSize(kvPaperSizeUser));
  EXPECT_THAT(MembersXml(options, XmlPath::document), HasSubstr("<ID>Top</ID>"));
  ExpectSurvivesCloneAndXml(options);
}

TEST(ExcelViewDocument, CreatesItsViewsOnlyForAGetThatCanHandThemOut) {
  const auto document = Create<IKVXExcelViewDocument>(CLSID_ExcelViewDocument);
  // Unlike the report document's database, the views are not created when the out pointer is null,
  // so the saved text stays that of a new document.
  EXPECT_EQ(document->get_ExcelViewInfos(nullptr), E_POINTER);
  EXPECT_EQ(MembersXml(document, XmlPath::document), "<Storage/><ViewInfos/>");

  // The result is dropped on purpose: the call is made for its effect, and the saved element now
  // names the type of a collection, though it has no views.
  Read(document, &IKVXExcelViewDocument::get_ExcelViewInfos);
  EXPECT_EQ(MembersXml(document, XmlPath::document),
            R"(<Storage/><ViewInfos xsi:type="KorvelZorudur.ExcelViewInfos"/>)");
}

TEST(ExcelViewDocument, CarriesItsViewsAndKeepsANullOneNull) {
  const auto view = Create<IKVXExcelViewInfo>(CLSID_ExcelViewInfo);
  // An earlier table name is set so that the next call has something to clear. Its null table must
  // replace "Old", which the expected text shows as a nil Table between Sheet and Range.
  Ok(view->put_DestinationTable(CComBSTR(u"Old")));
  Ok(view->SetDestination(CComBSTR(u"Sales"), nullptr, CComBSTR(u"A1:C9")));
  const auto document = Create<IKVXExcelViewDocument>(CLSID_ExcelViewDocument);
  const auto views = Read(document, &IKVXExcelViewDocument::get_ExcelViewInfos);
  Ok(views->Add(view));
  // The null entry must keep its place in the collection, and it is saved as an empty ViewInfo
  // after the real one.
  Ok(views->Add(nullptr));

  for (const XmlPath path : bothPaths) {
    // Only the end of the text is compared: the destination of the first view, which comes last
    // among its members, followed by the null view.
    EXPECT_THAT(
        MembersXml(views, path),
        testing::EndsWith(R"(<Sheet>Sales</Sheet><Table xsi:nil="true"/><Range>A1:C9</Range></ViewInfo><ViewInfo/>)"));
  }
  // Goes through the whole document, so the null view has to survive both cloning and loading.
  ExpectSurvivesCloneAndXml(document);
}

}  // namespace
}  // namespace tavrin::test
