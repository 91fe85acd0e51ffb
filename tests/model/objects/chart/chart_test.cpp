/*
 * Checks charts, their definitions, styles and text options through their COM interfaces: what
 * they save when new, how values are fitted, and what copies, comparisons and loads keep. Each
 * test makes its own objects with the helpers at the top, so no state passes between tests.
 * Children that are created on demand are observed through the XML, where one that does not exist
 * is an empty element and an existing one has a type attribute. Such a check must come before the
 * child's get, because the get itself would create it.
 */
#include <limits>

#include "support/objects.h"
#include "tavrin/model/objects/chart/chart_object.h"
#include "tavrin/model/objects/chart/cross_tab_chart_definition.h"

namespace tavrin::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

CComPtr<IKVXChartObject> NewChart() { return Create<IKVXChartObject>(CLSID_ChartObject); }
CComPtr<IKVXChartDefinition> NewDefinition() { return Create<IKVXChartDefinition>(CLSID_ChartDefinition); }
CComPtr<IKVXCrossTabChartDefinition> NewCrossTabDefinition() {
  return Create<IKVXCrossTabChartDefinition>(CLSID_CrossTabChartDefinition);
}
// Gives the internal interface, through which the tests reach the subtype. Tests that need the
// public one ask for it with As.
CComPtr<IKVXChartStyleInternal> NewSettings() { return Create<IKVXChartStyleInternal>(CLSID_ChartStyle); }
CComPtr<IKVXChartTextOptions> NewTextOptions() { return Create<IKVXChartTextOptions>(CLSID_ChartTextOptions); }

TEST(ChartObject, SavesItsDefaults) {
  for (const XmlPath path : bothPaths) {
    const std::string xml = MembersXml(NewChart(), path);
    EXPECT_THAT(xml, HasSubstr("<Width>5760</Width><Height>2880</Height><Kind>Chart</Kind>"));
    // Neither child has been asked for yet, so both are written as empty elements.
    EXPECT_THAT(xml, EndsWith("<ReportPartBookmark/><ChartDefinition/><ChartStyle/>"));
  }
}

// The expected figures follow from one number: the area is the code divided by 1000, and the group
// is the remainder of the code by 25, both cut towards zero. Thus 3037 means area 3 and group 12.
// A put of one part replaces that part and leaves the rest of the code alone.
TEST(ChartObject, KeepsItsAreaAndGroupInTheSectionCode) {
  constexpr LONG largest = std::numeric_limits<LONG>::max();
  const struct {
    LONG before;
    LPCOLESTR property;
    // Here value is what gets put; code, area and group are what must be read afterwards.
    LONG value, code, area, group;
  } cases[] = {
      {4037, u"ChartReportArea", 3, 3037, 3, 12},  {0, u"ChartReportArea", 255, 255'000, 255, 0},
      {-1037, u"ChartReportArea", 0, -37, 0, -12}, {37, u"ChartReportArea", largest, -963, 0, -13},
      {4987, u"ChartGroupIndex", 2, 4977, 4, 2},   {3000, u"ChartGroupIndex", 27, 3002, 3, 2},
      {3000, u"ChartGroupIndex", -1, 2999, 2, 24}, {largest, u"ChartGroupIndex", 24, -largest, -2'147'483, -22},
  };
  // A new area keeps the last three digits: 4037 with area 3 becomes 3037. A new group is first
  // reduced by 25: 27 counts as 2, so 3000 becomes 3002, while -1 gives 2999, which reads as area
  // 2 and group 24. Results beyond 32 bits wrap: 2147483647 has group 22, and putting 24 adds 2,
  // which ends at -2147483647.
  for (const auto& [before, property, value, code, area, group] : cases) {
    SCOPED_TRACE(code);
    const auto chart = NewChart();
    Ok(chart->put_SectionCode(before));
    PutByName(chart, property, value);
    EXPECT_EQ(Read(chart, &IKVXChartObject::get_SectionCode), code);
    EXPECT_EQ(Read(chart, &IKVXChartObject::get_ChartReportArea), area);
    EXPECT_EQ(Read(chart, &IKVXChartObject::get_ChartGroupIndex), group);
  }
}

TEST(ChartObject, TreatsNullDifferentlyForItsTwoChildren) {
  const auto chart = NewChart();
  EXPECT_EQ(chart->get_ChartDefinition(nullptr), E_POINTER);
  EXPECT_EQ(chart->get_ChartStyle(nullptr), E_POINTER);
  // Both gets failed, yet the one for the style has created its child and the one for the
  // definition has not. The save has to happen here, before the reads below create the definition
  // as well.
  EXPECT_THAT(MembersXml(chart, XmlPath::events), HasSubstr("<ChartDefinition/><ChartStyle xsi:type="));

  const auto definition = Read(chart, &IKVXChartObject::get_ChartDefinition);
  const auto style = Read(chart, &IKVXChartObject::get_ChartStyle);
  // A null definition is refused and the old one stays. A null style is accepted and drops the old
  // one, so the next get returns a new object.
  EXPECT_EQ(chart->put_ChartDefinition(nullptr), E_POINTER);
  EXPECT_EQ(chart->put_ChartStyle(nullptr), S_OK);
  EXPECT_EQ(Read(chart, &IKVXChartObject::get_ChartDefinition), definition);
  // The variable still holds the old style, so the new one cannot turn up at the same address and
  // make the comparison meaningless.
  EXPECT_NE(Read(chart, &IKVXChartObject::get_ChartStyle), style);
}

TEST(ChartObject, CopiesADefinitionThatWasNeverReadOverTheTargetsOwn) {
  for (const VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
    const auto source = NewChart();
    const auto target = NewChart();
    // The target gets a definition of another kind than the default. A copy that skipped the child
    // missing in the source would leave this one in place and the charts unequal.
    Ok(target->put_ChartDefinition(NewCrossTabDefinition()));
    ASSERT_EQ(source->CopyTo(target, deep), S_OK);
    // Copying must not create the definition in the source either.
    EXPECT_THAT(MembersXml(source, XmlPath::events), HasSubstr("<ChartDefinition/>"));
    EXPECT_TRUE(AreEqual(source, target) && AreEqual(target, source));
  }
}

TEST(ChartObject, SharesItsDefinitionOnlyWithAShallowCopy) {
  const auto chart = NewChart();
  // Held by its base interface, as put_ChartDefinition takes it, though the object is a cross-tab
  // one.
  const CComPtr<IKVXChartDefinition> definition = NewCrossTabDefinition().get();
  Ok(chart->put_ChartDefinition(definition));
  // The shallow copy returns the very same object; the copy made without the flag has a definition
  // of its own.
  EXPECT_EQ(Read(CloneOf(chart, VARIANT_FALSE), &IKVXChartObject::get_ChartDefinition), definition);
  EXPECT_NE(Read(CloneOf(chart), &IKVXChartObject::get_ChartDefinition), definition);
  ExpectSurvivesCloneAndXml(chart);
}

TEST(ChartDefinitionAndTextOptions, CreateOnlyTheChildAskedForEvenForANullOutPointer) {
  const auto definition = NewDefinition();
  EXPECT_EQ(definition->get_DataFields(nullptr), E_POINTER);
  // The failed get has created the data fields, while the condition fields next to them are still
  // an empty element. The fonts below behave in the same way.
  EXPECT_THAT(MembersXml(definition, XmlPath::events), HasSubstr("<ConditionFields/><DataFields xsi:type="));

  const auto options = NewTextOptions();
  EXPECT_EQ(options->get_SubtitleFont(nullptr), E_POINTER);
  EXPECT_THAT(MembersXml(options, XmlPath::events), HasSubstr("<TitleFont/><SubtitleFont xsi:type="));
}

TEST(ChartDefinition, SavesItsDefaults) {
  for (const XmlPath path : bothPaths) {
    EXPECT_EQ(MembersXml(NewDefinition(), path), "<ChartType>Group</ChartType><ConditionFields/><DataFields/>");
    // The cross-tab definition writes the members of the plain one first and its own three after
    // them.
    EXPECT_EQ(MembersXml(NewCrossTabDefinition(), path),
              "<ChartType>CrossTab</ChartType><ConditionFields/><DataFields/>"
              "<ChartOrientation>NoData</ChartOrientation><CrossTabObjectName/>"
              "<SummaryFieldIndex>-1</SummaryFieldIndex>");
  }
  EXPECT_EQ(Read(NewCrossTabDefinition(), &IKVXCrossTabChartDefinition::get_CrossTabObjectName), "");
}

TEST(ChartDefinition, CopiesOntoAndEqualsACrossTabOneButNotTheOtherWayRound) {
  const auto plain = NewDefinition();
  const auto crossTab = NewCrossTabDefinition();
  // Unlike the default of -1, so that it shows whether the copy below touches a member the plain
  // definition does not have.
  Ok(crossTab->put_SummaryFieldIndex(4));
  Ok(plain->CopyTo(crossTab, VARIANT_TRUE));
  EXPECT_EQ(Read(crossTab, &IKVXCrossTabChartDefinition::get_SummaryFieldIndex), 4);
  // Each side compares by its own members. The plain one finds all of its own in the other,
  // whereas the cross-tab one needs a cross-tab partner. Copying is limited in the same direction,
  // hence E_NOINTERFACE at the end.
  EXPECT_TRUE(AreEqual(plain, crossTab));
  EXPECT_FALSE(AreEqual(crossTab, plain));
  EXPECT_EQ(crossTab->CopyTo(plain, VARIANT_TRUE), E_NOINTERFACE);
}

TEST(ChartStyle, SavesItsDefaults) {
  for (const XmlPath path : bothPaths) {
    const std::string xml = MembersXml(NewSettings(), path);
    // The text options exist from the start, so their element has a type and content. Their
    // content is skipped here by resuming at the closing tag.
    EXPECT_THAT(xml, StartsWith("<Type>Bar</Type><Subtype>0</Subtype>"
                                "<TextOptions xsi:type=\"KorvelZorudur.ChartTextOptions\">"));
    EXPECT_EQ(xml.substr(xml.find("</TextOptions>")),
              "</TextOptions><TextDefaultOption>false</TextDefaultOption><ChartColor>Color</ChartColor>"
              "<ShowLegend>true</ShowLegend><LegendPosition>UpperRight</LegendPosition>"
              "<IsVerticalBar>true</IsVerticalBar><BarSize>Large</BarSize><PieSize>Large</PieSize>"
              "<SliceDetachment>NoDetachment</SliceDetachment><MarkerSize>Small</MarkerSize>"
              "<MarkerShape>Rectangle</MarkerShape><GroupAxisXGridLine>None</GroupAxisXGridLine>"
              "<SeriesAxisGridLine>None</SeriesAxisGridLine><AxisYGridLine>Major</AxisYGridLine>"
              "<AxisY2GridLine>Major</AxisY2GridLine><YMinValue>0</YMinValue><YMaxValue>0</YMaxValue>"
              "<Y2MinValue>0</Y2MinValue><Y2MaxValue>0</Y2MaxValue><SeriesMinValue>0</SeriesMinValue>"
              "<SeriesMaxValue>0</SeriesMaxValue><YNumberFormat>NoDecimal</YNumberFormat>"
              "<Y2NumberFormat>NoDecimal</Y2NumberFormat><SeriesNumberFormat>NoDecimal</SeriesNumberFormat>"
              "<YAutoRange>true</YAutoRange><Y2AutoRange>true</Y2AutoRange><SeriesAutoRange>true</SeriesAutoRange>"
              "<YAutoScale>false</YAutoScale><Y2AutoScale>false</Y2AutoScale><SeriesAutoScale>false</SeriesAutoScale>"
              "<YDivisionMethod>Automatic</YDivisionMethod><Y2DivisionMethod>Automatic</Y2DivisionMethod>"
              "<SeriesDivisionMethod>Automatic</SeriesDivisionMethod><YManualDivision>1</YManualDivision>"
              "<Y2ManualDivision>1</Y2ManualDivision><SeriesManualDivision>1</SeriesManualDivision>"
              "<ChartDataPoint>None</ChartDataPoint><DataValueNumberFormat>NoDecimal</DataValueNumberFormat>"
              "<ViewingAngle>Standard</ViewingAngle><LegendLayout>Percentage</LegendLayout><Template/>");
  }
}

// For a type such as 1 the fitting subtypes run from ten times the type to nine above it: 10 and
// 19 stay, while 9 and 20 both become 10. In the same way type 10 turns 12 into 100, and type 100
// turns it into 1000. The types 11, 200 and -5 leave the subtype as it was.
TEST(ChartStyle, FitsTheSubtypeToANewTypeAndDropsTheTemplate) {
  const struct {
    LONG type, before, after;
  } cases[] = {{0, -1, 0},    {0, 9, 9},    {1, 9, 10},      {1, 10, 10},   {1, 19, 19}, {1, 20, 10},
               {10, 12, 100}, {11, 12, 12}, {100, 12, 1000}, {200, 12, 12}, {-5, 12, 12}};
  for (const auto& [type, before, after] : cases) {
    SCOPED_TRACE(type);
    const auto settings = NewSettings();
    // Sets a starting type so that the put under test is a real change; putting the same type
    // again fits nothing. Subtype and template must follow it, because a change of type resets
    // them.
    Ok(settings->put_Type(kvChartStyleTypeArea));
    Ok(settings->put_Subtype(before));
    Ok(settings->put_Template(Create<IKVXByteData>(CLSID_ByteData)));
    // Goes through the public interface, while the effect is read through the internal one.
    Ok(As<IKVXChartStyle>(settings)->put_Type(KvChartStyleTypeEnum{type}));
    EXPECT_EQ(Read(settings, &IKVXChartStyleInternal::get_Subtype), after);
    EXPECT_FALSE(Read(settings, &IKVXChartStyleInternal::get_Template));
  }
}

TEST(ChartStyle, KeepsAStraySubtypeAndTheTemplateThroughTheSameTypeACopyAndALoad) {
  const auto settings = NewSettings();
  Ok(settings->put_Type(kvChartStyleTypePie));
  // Put after the type, so nothing fits it any more; the second put of the same type must leave it
  // alone too.
  Ok(settings->put_Subtype(7));
  Ok(settings->put_Template(Create<IKVXByteData>(CLSID_ByteData)));
  Ok(settings->put_Type(kvChartStyleTypePie));
  EXPECT_EQ(Read(settings, &IKVXChartStyleInternal::get_Subtype), 7);
  EXPECT_TRUE(Read(settings, &IKVXChartStyleInternal::get_Template));
  // A copy and a load have to take over the 7 and the template as they stand, without the fitting
  // that a change of type brings.
  ExpectSurvivesCloneAndXml(As<IKVXChartStyle>(settings));
}

TEST(ChartStyle, HasItsOwnRulesForTags) {
  for (const XmlPath path : bothPaths) {
    const auto settings = NewSettings();
    // A number without a tag of its own is saved as Unknown.
    Ok(settings->put_Type(KvChartStyleTypeEnum{51}));
    Ok(settings->put_LegendPosition(kvLegendPositionCustom));
    EXPECT_THAT(MembersXml(settings, path), StartsWith("<Type>Unknown</Type>"));
    // The custom position does not survive the trip; the loaded style has the default again.
    EXPECT_EQ(Read(Reloaded(settings, {path}), &IKVXChartStyleInternal::get_LegendPosition),
              kvLegendPositionUpperRight);

    // The tag differs from the constant's name: Stock is read as the stocked type, whereas Stocked
    // is not recognised. As the type is stocked before the second load, ending at Unknown shows
    // that the tag was acted on and not skipped.
    Ok(LoadMembers(settings, "<Type>Stock</Type>", path));
    EXPECT_EQ(Read(settings, &IKVXChartStyleInternal::get_Type), kvChartStyleTypeStocked);
    Ok(LoadMembers(settings, "<Type>Stocked</Type>", path));
    EXPECT_EQ(Read(settings, &IKVXChartStyleInternal::get_Type), kvChartStyleTypeUnknown);
  }
}

TEST(ChartStyle, RegainsTextOptionsByALoadOrADocumentSaveButNotByAGet) {
  const auto style = Create<IKVXChartStyle>(CLSID_ChartStyle);
  Ok(style->put_TextOptions(nullptr));
  // This get returns null and creates nothing, unlike the style's get on a chart. It must come
  // before the save, which changes the answer.
  EXPECT_FALSE(Read(style, &IKVXChartStyle::get_TextOptions));
  // The save still writes an empty element but leaves new text options behind, as the next get
  // shows.
  EXPECT_THAT(MembersXml(style, XmlPath::document), HasSubstr("<TextOptions/>"));
  EXPECT_TRUE(Read(style, &IKVXChartStyle::get_TextOptions));
  for (const XmlPath path : bothPaths) {
    Ok(LoadMembers(style, "<TextOptions/>", path));
    EXPECT_TRUE(Read(style, &IKVXChartStyle::get_TextOptions));
  }
}

TEST(ChartTextOptions, SavesItsDefaults) {
  for (const XmlPath path : bothPaths) {
    // Texts that were never set are saved as nil, while fonts that were never asked for are plain
    // empty elements.
    EXPECT_EQ(MembersXml(NewTextOptions(), path),
              R"(<Title xsi:nil="true"/><Subtitle xsi:nil="true"/><Footnote xsi:nil="true"/>)"
              "<TitleFont/><SubtitleFont/><FootnoteFont/>"
              R"(<GroupTitle xsi:nil="true"/><SeriesTitle xsi:nil="true"/><DataTitle xsi:nil="true"/>)"
              "<GroupTitleFont/><SeriesTitleFont/><DataTitleFont/>"
              "<GroupLabelFont/><DataLabelFont/><SeriesLabelFont/><LegendFont/>");
  }
}

TEST(ChartTextOptions, GivesAnEmptyTextAsNull) {
  const auto options = NewTextOptions();
  for (const LPCOLESTR text : {u"Title", u"Subtitle", u"Footnote", u"GroupTitle", u"SeriesTitle", u"DataTitle"}) {
    PutByName(options, text, u"");
    // An empty text comes back as a null pointer, not as a string of length zero.
    EXPECT_FALSE(GetByName(options, text).bstrVal) << ToUtf8(text);
  }
}

TEST(ChartTextOptions, CreatesEachFontOnceForItsRole) {
  const auto options = NewTextOptions();
  const auto expectFont = [&](LPCOLESTR role, LONGLONG points, VARIANT_BOOL bold, VARIANT_BOOL italic) {
    SCOPED_TRACE(ToUtf8(role));
    // The first get creates the font. Keeping it in a variable lets the last check show that a
    // second get returns the same object and not another new one.
    const auto fontColor = As<IKVXFontColor>(GetByName(options, role).pdispVal);
    const auto font = Read(fontColor, &IKVXFontColor::get_Font);
    // Currency values are stored in ten-thousandths, so 14 points are read as 140000.
    EXPECT_EQ(Read(font, &IKVXFont::get_Size).int64, points * 10'000);
    EXPECT_EQ(Read(font, &IKVXFont::get_Bold), bold);
    EXPECT_EQ(Read(font, &IKVXFont::get_Italic), italic);
    EXPECT_EQ(As<IKVXFontColor>(GetByName(options, role).pdispVal), fontColor);
  };
  expectFont(u"TitleFont", 14, VARIANT_TRUE, VARIANT_FALSE);
  expectFont(u"SubtitleFont", 10, VARIANT_FALSE, VARIANT_FALSE);
  for (const LPCOLESTR role : {u"FootnoteFont", u"GroupTitleFont", u"SeriesTitleFont", u"DataTitleFont",
                               u"GroupLabelFont", u"DataLabelFont", u"SeriesLabelFont", u"LegendFont"}) {
    // The eight remaining roles share one look, 8 points in bold italic; only the title and the
    // subtitle differ.
    expectFont(role, 8, VARIANT_TRUE, VARIANT_TRUE);
  }
}

}  // namespace
}  // namespace tavrin::test
