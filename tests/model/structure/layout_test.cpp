// The report definition and what it holds, down to the sections.

#include <algorithm>
#include <vector>

#include "support/objects.h"
#include "tavrin/framework/xml_events.h"
#include "tavrin/model/objects/field_object.h"
#include "tavrin/model/structure/report_definition.h"

namespace tavrin::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Kind 0 is also what the kind tests expect after an unreadable pair, and it writes no kind
// elements.
CComPtr<IKVXArea> NewArea(LONG kind = 0) {
  auto area = Create<IKVXArea>(CLSID_Area);
  Ok(area->put_Kind(KvAreaSectionKindEnum{kind}));
  return area;
}

CComPtr<IKVXReportDefinition> NewDefinition() { return Create<IKVXReportDefinition>(CLSID_ReportDefinition); }

// The text goes in unescaped, so callers pass only text that needs no escaping.
std::string Element(const std::string& name, const std::string& text) {
  return '<' + name + '>' + text + "</" + name + '>';
}

// A derived class writes the members of its base first and its own after them, so its expected
// text is built from that of the base. A change to the area format therefore shows up in the group
// area format too. Area and section formats have opposite defaults for Suppress and KeepTogether.
TEST(Layout, SavesItsDefaults) {
  const std::string area = R"(<Sections/><Name xsi:nil="true"/><Format/>)";
  const std::string areaFormat =
      "<Suppress>true</Suppress><NewPageAfter>false</NewPageAfter><NewPageBefore>false</NewPageBefore>"
      "<KeepTogether>false</KeepTogether><ResetPageNumberAfter>false</ResetPageNumberAfter>"
      "<PrintAtBottomOfPage>false</PrintAtBottomOfPage><Hide>false</Hide><ConditionFormulas/>"
      "<VisibleRecordNumberPerPage>0</VisibleRecordNumberPerPage><EnableClampPageFooter>false</EnableClampPageFooter>";
  const std::pair<CLSID, std::string> cases[] = {
      {CLSID_ReportDefinition,
       "<Areas/><ZoruduRtyle>None</ZoruduRtyle><RptrReportFlag>False</RptrReportFlag>"
       "<ReportKind>ColumnarReport</ReportKind>"},
      {CLSID_Area, area},
      {CLSID_MultiColumnArea,
       area + "<HorizontalGap>0</HorizontalGap><DetailHeight>0</DetailHeight><DetailWidth>0</DetailWidth>"},
      {CLSID_Section,
       R"(<SectionCode>0</SectionCode><Name xsi:nil="true"/><Width>0</Width><Height>0</Height><Format/><Objects/>)"},
      {CLSID_AreaFormat, areaFormat},
      {CLSID_GroupAreaFormat,
       areaFormat + "<RepeatGroupHeader>false</RepeatGroupHeader><KeepGroupTogether>false</KeepGroupTogether>"
                    "<VisibleGroupNumberPerPage>0</VisibleGroupNumberPerPage>"},
      {CLSID_SectionFormat,
       R"(<CssClass xsi:nil="true"/><BackColor>-1</BackColor><Suppress>false</Suppress>)"
       "<NewPageAfter>false</NewPageAfter><NewPageBefore>false</NewPageBefore><KeepTogether>true</KeepTogether>"
       "<PrintAtBottomOfPage>false</PrintAtBottomOfPage><ResetPageNumberAfter>false</ResetPageNumberAfter>"
       "<SuppressIfBlank>false</SuppressIfBlank><UnderlaySection>false</UnderlaySection><ConditionFormulas/>"
       "<PageOrientation>Default</PageOrientation>"},
  };
  for (const auto& [classId, xml] : cases) {
    for (const XmlPath path : bothPaths) EXPECT_EQ(MembersXml(Create<IUnknown>(classId), path), xml);
  }
}

TEST(Layout, WritesTheEmptyFormulasOfAFormatAsNull) {
  for (const CLSID& classId : {CLSID_AreaFormat, CLSID_SectionFormat}) {
    const auto format = Create<IDispatch>(classId);
    // The collection is not used. The get is made for its effect on the format, so that the save
    // runs after the formulas have been asked for.
    GetByName(format, u"ConditionFormulas");
    for (const XmlPath path : bothPaths) EXPECT_THAT(MembersXml(format, path), HasSubstr("<ConditionFormulas/>"));
  }
}

// Comparing and copying go by the side that is called. A plain object sees its own members in the
// derived one and succeeds; a derived object needs an interface that the plain one lacks, so it is
// unequal and its copy fails with E_NOINTERFACE.
TEST(Layout, ABaseClassTakesItsDerivedClassButNotTheOtherWayRound) {
  const auto check = [](const auto& plain, const auto& derived) {
    EXPECT_TRUE(AreEqual(plain, derived));
    EXPECT_FALSE(AreEqual(derived, plain));
    EXPECT_EQ(plain->CopyTo(derived, VARIANT_TRUE), S_OK);
    EXPECT_EQ(derived->CopyTo(plain, VARIANT_TRUE), E_NOINTERFACE);
  };
  check(NewArea(), Create<IKVXArea>(CLSID_MultiColumnArea));
  check(Create<IKVXAreaFormat>(CLSID_AreaFormat), Create<IKVXAreaFormat>(CLSID_GroupAreaFormat));
}

// Nests a definition, an area, a section and an object, using a derived class where the property
// or list is typed as the base. The saved XML must name these classes, or a reload could not
// create them again.
TEST(Layout, SurvivesAsAWholeWithTheClassOfEachPart) {
  const auto definition = NewDefinition();
  const auto area = Create<IKVXMultiColumnArea>(CLSID_MultiColumnArea);
  const auto section = Create<IKVXSection>(CLSID_Section);
  // The area is added while still empty and filled afterwards. This works because the collection
  // holds the area itself and not a copy.
  Ok(Read(definition, &IKVXReportDefinition::get_Areas)->Add(area));
  Ok(area->put_Kind(kvAreaSectionKindDetail));
  Ok(area->put_Format(Create<IKVXAreaFormat>(CLSID_GroupAreaFormat)));
  Ok(Read(area, &IKVXArea::get_Sections)->Add(section));
  Ok(section->put_Kind(kvAreaSectionKindDetail));
  Ok(Read(section, &IKVXSection::get_ReportObjects)->Add(Create<IKVXReportObject>(CLSID_FieldObject)));

  for (const XmlPath path : bothPaths) {
    // The expression has to match the whole text, hence the open end. It asks for the class name
    // inside the start tag of the area and of the object, and for the kind between the section
    // code and the name.
    EXPECT_THAT(MembersXml(definition, path),
                testing::MatchesRegex("<Areas [^>]*><Area [^>]*MultiColumnArea[^>]*><Sections [^>]*><Section [^>]*>"
                                      "<SectionCode>0</SectionCode><AreaPairType>.*</AreaType><Name .*"
                                      "<Objects [^>]*><ReportObject [^>]*FieldObject.*"));
  }
  ExpectSurvivesCloneAndXml(definition);
}

// The kind is written as a prefixed name such as kvs:Page, so the saved XML has to declare that
// prefix.
constexpr char prefixDeclaration[] = R"(xmlns:kvs="urn:korvel-reports:schemas")";

// A kind becomes two elements, the pair it belongs to and its side: 3 is Group with Header and 5
// is Group with Footer. The detail kind 4 has no sides and writes Details in both.
TEST(AreaKind, IsWrittenAsAPairAndASide) {
  const std::tuple<LONG, const char*, const char*> cases[] = {
      {1, "kvs:Report", "kvs:Header"},   {2, "kvs:Page", "kvs:Header"},  {3, "kvs:Group", "kvs:Header"},
      {4, "kvs:Details", "kvs:Details"}, {5, "kvs:Group", "kvs:Footer"}, {7, "kvs:Page", "kvs:Footer"},
      {8, "kvs:Report", "kvs:Footer"},
  };
  for (const auto& [kind, pair, type] : cases) {
    const auto area = NewArea(kind);
    for (const XmlPath path : bothPaths) {
      EXPECT_EQ(MembersXml(area, path), R"(<Sections/><Name xsi:nil="true"/>)" + Element("AreaPairType", pair) +
                                            Element("AreaType", type) + "<Format/>");
      // MembersXml gives only the members, so the declaration is looked for in the full saved
      // text.
      EXPECT_THAT(SavedXml(area, {path}), HasSubstr(prefixDeclaration));
      EXPECT_EQ(Read(Reloaded(area, {path}), &IKVXArea::get_Kind), kind);
    }
  }
}

// A whole report is neither a pair nor a side, so neither path writes the kind elements. The event
// path declares the prefix all the same, whereas the document path leaves it out.
TEST(AreaKind, ThatIsNoBandLeavesOnlyThePrefixOnTheEventPath) {
  for (const CLSID& classId : {CLSID_Area, CLSID_MultiColumnArea, CLSID_Section}) {
    const auto holder = Create<IDispatch>(classId);
    PutByName(holder, u"Kind", LONG{kvAreaSectionKindWholeReport});
    EXPECT_THAT(SavedXml(holder, {XmlPath::document}), Not(HasSubstr("kvs")));
    EXPECT_THAT(SavedXml(holder, {XmlPath::events}), AllOf(HasSubstr(prefixDeclaration), Not(HasSubstr("AreaType"))));
  }
}

// A document finds both halves by name, so footer before page still gives 7 there. The event path
// takes elements as they come: it remembers the pair and sets the kind when the side arrives. With
// footer first the side finds no pair and gives 0, and the pair after it changes nothing. With the
// pair alone no side ever arrives, so the old kind 4 stays.
TEST(AreaKind, IsReadIgnoringCaseAndInvalidUnlessBothHalvesMatch) {
  const std::string page = Element("AreaPairType", "kvs:Page");
  const std::string footer = Element("AreaType", "kvs:Footer");
  // The two paths have separate expectations because they differ as soon as a half is missing or
  // out of order. Halves without the prefix, or halves that do not belong together, give 0 on
  // both.
  const struct {
    std::string xml;
    LONG fromDocument;
    LONG fromEvents;
  } cases[] = {
      {Element("AreaPairType", "KVS:PAGE") + Element("AreaType", "kvs:footer"), 7, 7},
      {Element("AreaPairType", "Page") + Element("AreaType", "Footer"), 0, 0},
      {page + Element("AreaType", "kvs:Details"), 0, 0},
      {page + R"(<AreaType xsi:nil="true"/>)", 0, 0},
      {footer, 0, 0},
      {footer + page, 7, 0},
      {page, 0, 4},
  };
  for (const auto& [xml, fromDocument, fromEvents] : cases) {
    for (const XmlPath path : bothPaths) {
      // Starting from 4 separates a kind that was left alone from one that was reset to 0.
      const auto area = NewArea(4);
      Ok(LoadMembers(area, xml, path));
      EXPECT_EQ(Read(area, &IKVXArea::get_Kind), path == XmlPath::document ? fromDocument : fromEvents) << xml;
    }
  }

  // The event path keeps the remembered pair in the area even between two loads. The first load
  // brings only the page half, and the footer of the second completes it to a page footer.
  const auto readTwice = NewArea();
  Ok(LoadMembers(readTwice, page, XmlPath::events));
  Ok(LoadMembers(readTwice, footer, XmlPath::events));
  EXPECT_EQ(Read(readTwice, &IKVXArea::get_Kind), kvAreaSectionKindPageFooter);
}

TEST(AreaKind, FailsWhenThePrefixCannotBeDeclared) {
  // A sink that refuses each attribute. It lives on the stack, so AddRef and Release return a
  // constant and delete nothing.
  struct FullSink final : IKVSAXAttributeSink {
    HRESULT QueryInterface(REFIID /*interfaceId*/, void** /*object*/) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT AddAttribute(BSTR /*name*/, BSTR /*value*/, LONG /*reserved*/) override { return E_OUTOFMEMORY; }
  } sink;
  const auto area = As<IKVXmlSerialize>(NewArea());
  // The error of the sink has to come back unchanged. A missing sink is an error of its own,
  // E_FAIL.
  EXPECT_EQ(area->AddElementAttributes(&sink), E_OUTOFMEMORY);
  EXPECT_EQ(area->AddElementAttributes(nullptr), E_FAIL);
}

// The low byte selects the name and the bit 0x100 adds WithChart. So 0x103 is 3 with the chart
// flag, and gives "Table,WithChart". In 0x203 the other high bit is ignored and "Table" remains. A
// low byte without a name, such as 42, is written as None.
TEST(ReportStyle, IsWrittenAsItsLowByteAndTheChartFlag) {
  const std::pair<LONG, const char*> cases[] = {
      {3, "Table"},
      {0x103, "Table,WithChart"},
      {0x100, "Standard,WithChart"},
      {0x1FF, "None,WithChart"},
      {0x203, "Table"},
      {42, "None"},
  };
  const auto definition = NewDefinition();
  for (const auto& [style, text] : cases) {
    Ok(definition->put_ZoruduRtyle(KvZoruduRtyleEnum{style}));
    for (const XmlPath path : bothPaths) {
      EXPECT_THAT(MembersXml(definition, path), HasSubstr(Element("ZoruduRtyle", text)));
    }
  }
}

// The text is split at commas, blanks around a tag are dropped, unknown tags are skipped and the
// values of the rest are combined: Table is 3 and WithChart 256, which makes 259. If no tag is
// known, as with "table" in lower case or an empty text, the result is 255, the None style.
TEST(ReportStyle, IsReadAsTheUnionOfItsTags) {
  const auto loaded = [](const std::string& xml, XmlPath path) {
    const auto definition = NewDefinition();
    // A style other than None is set first, so a load that leaves the style alone can be told from
    // one that resets it.
    Ok(definition->put_ZoruduRtyle(kvZoruduRtyleDropTable));
    Ok(LoadMembers(definition, xml, path));
    return Read(definition, &IKVXReportDefinition::get_ZoruduRtyle);
  };
  const std::pair<const char*, LONG> cases[] = {
      {" Table , Other,WithChart", 259},
      {"WithChart", 256},
      {"LeadingBreak,RedBlueBorder", 9},
      {"Standard", 0},
      {"table", 255},
      {"", 255},
  };
  for (const auto& [text, style] : cases) {
    for (const XmlPath path : bothPaths) EXPECT_EQ(loaded(Element("ZoruduRtyle", text), path), style) << text;
  }
  // The paths disagree about a null element: a document resets the style to None, while events
  // keep the one set before.
  const std::string null = R"(<ZoruduRtyle xsi:nil="true"/>)";
  EXPECT_EQ(loaded(null, XmlPath::document), kvZoruduRtyleNone);
  EXPECT_EQ(loaded(null, XmlPath::events), kvZoruduRtyleDropTable);
}

// Both members start with values other than the default, so the result shows that an unknown text
// resets them and does not just leave them. The flag "true" counts as unknown because its tags
// begin with a capital letter.
TEST(ReportDefinition, ReadsAnUnknownKindOrFlagAsTheDefault) {
  for (const XmlPath path : bothPaths) {
    const auto definition = NewDefinition();
    Ok(definition->put_ReportKind(kvReportKindLabelReport));
    Ok(definition->put_RptrReportFlag(kvRptrReportFlagTrue));
    Ok(LoadMembers(definition, "<RptrReportFlag>true</RptrReportFlag><ReportKind>Other</ReportKind>", path));
    // Comparing with a new definition checks both members at once, and that the load changed
    // nothing else.
    EXPECT_TRUE(AreEqual(definition, NewDefinition()));
  }
}

// Fixture for the searches of a report definition. Lay gives the definition a list of areas and
// keeps the same pointers in a vector, and Position turns the area found by a getter into its
// place in that vector. Expectations can thus be read as positions in the list given to Lay.
class Lookups : public testing::Test {
 protected:
  using Definition = IKVXReportDefinition;

  // A mark for Lay to add a null item; it never reaches an area as a kind.
  static constexpr LONG nullArea = -1;
  static constexpr std::ptrdiff_t nowhere = -1;

  // The vector is cleared and refilled along with the new collection, so a test may call this
  // repeatedly and positions always refer to the latest list.
  void Lay(std::initializer_list<LONG> kinds) {
    const auto collection = Create<IKVXAreas>(CLSID_Areas);
    areas.clear();
    for (const LONG kind : kinds) Ok(collection->Add(areas.emplace_back(kind == nullArea ? nullptr : NewArea(kind))));
    Ok(definition->put_Areas(collection));
  }

  // The position of the area that a getter finds.
  template <class... Index>
  std::ptrdiff_t Position(auto getter, Index... index) {
    CComPtr<IKVXArea> area;
    const HRESULT hr = ((*definition).*getter)(index..., area.Out());
    // Finding nothing is S_FALSE with a null pointer and finding something is S_OK, so the result
    // and the pointer must agree.
    EXPECT_EQ(hr, area ? S_OK : S_FALSE);
    // Compares by identity. An area that is not in the vector would give its size, a position that
    // no test expects.
    return area ? std::ranges::find(areas, area.get(), &CComPtr<IKVXArea>::get) - areas.begin() : nowhere;
  }

  // Adds a null item, and then one of the class and the name.
  template <class Collection>
  static auto AddNamed(const CComPtr<Collection>& collection, REFCLSID classId, LPCOLESTR name) {
    // The null item goes in first, so a search has to step over it before it can reach the named
    // one.
    auto item = Create<typename Collection::ItemType>(classId);
    Ok(item->put_Name(CComBSTR(name)));
    Ok(collection->Add(nullptr));
    Ok(collection->Add(item));
    return item;
  }

  // The number is a position in the last list given to Lay, and it must not be that of a null
  // area.
  CComPtr<IKVXSection> AddSection(std::size_t area, LPCOLESTR name) {
    return AddNamed(Read(areas[area], &IKVXArea::get_Sections), CLSID_Section, name);
  }

  static CComPtr<IKVXReportObject> AddObject(const CComPtr<IKVXSection>& section, LPCOLESTR name) {
    return AddNamed(Read(section, &IKVXSection::get_ReportObjects), CLSID_FieldObject, name);
  }

  const CComPtr<Definition> definition = NewDefinition();
  std::vector<CComPtr<IKVXArea>> areas;
};

// The getters and searches run on a definition that has no areas yet. The last check shows that
// they did not create the collection while looking.
TEST_F(Lookups, FindNothingAndCreateNothingInANewDefinition) {
  CComPtr<IKVXSection> section;
  CComPtr<IKVXReportObject> object;
  EXPECT_EQ(Position(&Definition::get_DetailArea), nowhere);
  EXPECT_EQ(Position(&Definition::get_GroupFooterArea, 0), nowhere);
  EXPECT_EQ(definition->FindSectionByName(CComBSTR(u"A"), section.Out()), S_FALSE);
  EXPECT_EQ(definition->FindObjectByName(CComBSTR(u"A"), object.Out()), S_FALSE);
  // A null name is refused even though there is nothing to search.
  EXPECT_EQ(definition->FindSectionByName(nullptr, section.Out()), E_INVALIDARG);
  EXPECT_EQ(definition->FindObjectByName(nullptr, object.Out()), E_INVALIDARG);
  EXPECT_THAT(MembersXml(definition, XmlPath::document), testing::StartsWith("<Areas/>"));
}

// Of two equal headers the upper one counts, and of two equal footers the lower one: report
// headers stand at 1 and 2 and give 1, page footers at 10 and 11 give 11. Groups nest in the same
// way, so group 0 has the first header, at 5, and the last footer, at 9, while group 1 lies inside
// them at 6 and 8.
TEST_F(Lookups, CountHeadersFromTheTopAndFootersFromTheBottom) {
  Lay({nullArea, 1, 1, 2, 2, 3, 3, 4, 5, 5, 7, 7, 8, 8, nullArea});
  EXPECT_EQ(Position(&Definition::get_ReportHeaderArea), 1);
  EXPECT_EQ(Position(&Definition::get_PageHeaderArea), 3);
  EXPECT_EQ(Position(&Definition::get_PageFooterArea), 11);
  EXPECT_EQ(Position(&Definition::get_ReportFooterArea), 13);

  // The index 2 is past the last group and -1 is below the first; both find nothing and do not
  // fail.
  const std::tuple<LONG, std::ptrdiff_t, std::ptrdiff_t> groups[] = {
      {0, 5, 9}, {1, 6, 8}, {2, nowhere, nowhere}, {-1, nowhere, nowhere}};
  for (const auto& [index, header, footer] : groups) {
    EXPECT_EQ(Position(&Definition::get_GroupHeaderArea, index), header) << index;
    EXPECT_EQ(Position(&Definition::get_GroupFooterArea, index), footer) << index;
  }
}

// A detail area exactly in the middle wins over an earlier one: of seven areas the middle is 3,
// which is chosen although 1 is a detail area too. If the middle holds another kind or a null
// item, or an even count leaves no middle, the first detail area is taken.
TEST_F(Lookups, PreferTheDetailAreaInTheVeryMiddle) {
  const auto detailAmong = [&](std::initializer_list<LONG> kinds) {
    Lay(kinds);
    return Position(&Definition::get_DetailArea);
  };
  EXPECT_EQ(detailAmong({1, 4, 2, 4, 5, 7, 8}), 3);
  EXPECT_EQ(detailAmong({1, 2, 4, 3, 4, 7, 8}), 2);
  EXPECT_EQ(detailAmong({4, 4, 4, 4}), 0);
  EXPECT_EQ(detailAmong({1, nullArea, 4}), 2);
  EXPECT_EQ(detailAmong({1, 2, 8}), nowhere);
}

// The kinds are deliberately out of page order, so the result follows the order of the list and
// not that of the bands. Names are compared without case: "TOTALS" finds the section "Totals" in
// area 1, ahead of the one spelled exactly so in area 3.
TEST_F(Lookups, FindTheFirstOfANameInAnyCaseAndPassOverWhatIsNull) {
  Lay({nullArea, 8, 2, 1});
  const auto unnamed = AddSection(1, nullptr);
  const auto totals = AddSection(1, u"Totals");
  AddObject(unnamed, nullptr);
  const auto sum = AddObject(totals, u"Sum");
  const auto later = AddSection(3, u"TOTALS");
  AddObject(later, u"SUM");
  const auto title = AddObject(later, u"Title");

  EXPECT_EQ(Read(definition, &Definition::FindSectionByName, CComBSTR(u"TOTALS")).get(), totals.get());
  EXPECT_EQ(Read(definition, &Definition::FindObjectByName, CComBSTR(u"SUM")).get(), sum.get());
  // This title lies in the last area, so the search must go on through null items, unnamed
  // sections and sections without a match.
  EXPECT_EQ(Read(definition, &Definition::FindObjectByName, CComBSTR(u"title")).get(), title.get());
  // An empty name is valid but must not match the section whose name is null.
  EXPECT_FALSE(Read(definition, &Definition::FindSectionByName, CComBSTR(u"")));
  EXPECT_FALSE(Read(definition, &Definition::FindObjectByName, CComBSTR(u"")));
}

// Each area gets its position as its kind, so the kind that is read tells which area an index
// picked.
TEST(Areas, TakeAnExactNameOrAnyNumberAsIndex) {
  const auto areas = Create<IKVXAreas>(CLSID_Areas);
  LONG kind = 0;
  for (const LPCOLESTR name : {u"1", u"Body", u"body", u"body"}) {
    const auto area = NewArea(kind++);
    Ok(area->put_Name(CComBSTR(name)));
    Ok(areas->Add(area));
  }
  const auto kindAt = [&](const CComVariant& index) {
    return Read(Read(areas, &IKVXAreas::get_Item, index), &IKVXArea::get_Kind);
  };
  EXPECT_EQ(kindAt(u"body"), 2);
  // A text is taken as a name even if it looks like a number: "1" finds the area of that name at
  // position 0, not the one at position 1.
  EXPECT_EQ(kindAt(u"1"), 0);
  // A fraction is cut off and not rounded, so 2.9 means 2. An empty variant counts as 0.
  EXPECT_EQ(kindAt(2.9), 2);
  EXPECT_EQ(kindAt({}), 0);

  CComPtr<IKVXArea> none;
  // Names are matched with their case here, unlike in the searches of the definition. An unknown
  // name and a number past the end give different errors.
  EXPECT_EQ(areas->get_Item(CComVariant(u"BODY"), none.Out()), E_INVALIDARG);
  EXPECT_EQ(areas->get_Item(CComVariant(LONG{4}), none.Out()), DISP_E_BADINDEX);

  // Insert goes ahead of "Body", which gives "1", 7, "Body", "body", "body". Replacing the first
  // "body" puts 8 at position 3, and removing "1" moves the rest up, so 7 ends at 0 and 8 at 2.
  Ok(areas->Insert(CComVariant(u"Body"), NewArea(7)));
  Ok(areas->put_Item(CComVariant(u"body"), NewArea(8)));
  Ok(areas->Remove(CComVariant(u"1")));
  EXPECT_EQ(kindAt(LONG{0}), 7);
  EXPECT_EQ(kindAt(LONG{2}), 8);
}

}  // namespace
}  // namespace tavrin::test
