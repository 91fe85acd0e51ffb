/*
 * Tests a report document through its COM interfaces: the defaults it saves, when it creates its
 * children, and how cloning, copying and loading treat references between fields, groups, sorts
 * and filters. The first tests work on an empty document. The SalesReport fixture builds one
 * report whose references are then checked by walking named paths with At and comparing object
 * pointers, so positions in those paths depend on the order in which the fixture appends items.
 * The last tests break a single reference in that report and expect the copy to fail without
 * touching its target.
 */
#include "tavrin/model/structure/report_document.h"

#include "support/objects.h"
#include "tavrin/model/objects/field_object.h"

namespace tavrin::test {
namespace {

using Definition = IKVXDataDefinition;
using Document = IKVXReportDocument;
using testing::HasSubstr;

CComPtr<Document> NewDocument() { return Create<Document>(CLSID_ReportDocument); }

template <class Interface>
CComPtr<Interface> Named(REFCLSID classId, LPCOLESTR name) {
  auto object = Create<Interface>(classId);
  Ok(object->put_Name(CComBSTR(name)));
  return object;
}

// Gives back the very item it was passed, with its type kept, so a caller can add it and go on
// setting it in one expression. A null item goes through as well, which one test uses to put an
// empty entry into the sorts.
template <class Owner, class Get, class Item>
CComPtr<Item> Append(const Owner& owner, Get getList, CComPtr<Item> item) {
  Ok(Read(owner, getList)->Add(item));
  return item;
}

// The table is given only by name and need not exist, which lets a test make a column of a table
// that the report lacks.
CComPtr<IKVXDatabaseField> Column(LPCOLESTR table, LPCOLESTR name) {
  auto field = Named<IKVXDatabaseField>(CLSID_DatabaseField, name);
  Ok(field->put_TableName(CComBSTR(table)));
  return field;
}

// The object at the end of a way such as "Database/Tables/0".
CComPtr<IDispatch> At(IDispatch* root, std::u16string_view way) {
  CComPtr<IDispatch> object = root;
  while (!way.empty()) {
    // For "Tables/0" the step is "Tables" and the way shrinks to "0". At that last step no slash
    // is found, so the step is the whole rest, and the minimum keeps the removal at 1 character
    // instead of 2.
    const std::u16string step(way.substr(0, way.find(u'/')));
    way.remove_prefix(std::min(way.size(), step.size() + 1));
    // Checked before a step is taken, so a null in the middle throws with the step that could not
    // be followed, while a null at the very end is returned to the caller.
    if (!object) throw std::runtime_error("nothing holds " + ToUtf8(step));
    // Digits sort before letters, so one comparison tells a position from a property name. Only
    // the first character is read, which limits positions to 0 through 9.
    const bool isPosition = step[0] <= u'9';
    object =
        (isPosition ? GetByName(object, u"Item", {LONG{step[0] - u'0'}}) : GetByName(object, step.c_str())).pdispVal;
  }
  return object;
}

TEST(ReportDocument, SavesItsDefaultsAndLoadsThemOverItsChildren) {
  for (const XmlPath path : bothPaths) {
    const std::string xml = MembersXml(NewDocument(), path);
    EXPECT_EQ(xml, R"(<Name xsi:nil="true"/><RemoteID xsi:nil="true"/><UID/><Options>0</Options>)"
                   R"(<Timestamp VariantType="Nothing"/><Database/><DataDefinition/><SummaryInfo/><ReportDefinition/>)"
                   "<PrintOptions/><ReportOptions/><XMLExportFormats/><CubeViewDocument/><MajorVersion>0</MajorVersion>"
                   "<MinorVersion>0</MinorVersion><ExcelViewDocument/>");
    const auto document = NewDocument();
    // Comparing makes the document create its children: the next check finds a property bag under
    // UID, where an untouched document writes an empty element.
    EXPECT_TRUE(AreEqual(document, NewDocument()));
    EXPECT_THAT(MembersXml(document, path), HasSubstr(R"(<UID xsi:type="KorvelZorudur.PropertyBag")"));
    // The text holds no children, so loading it has to drop those just created. Otherwise the
    // document would not save the same text again.
    Ok(LoadMembers(document, xml, path));
    EXPECT_EQ(MembersXml(document, path), xml);
  }
}

TEST(ReportDocument, ClonesWhenNewWithoutCreatingAChild) {
  // Saved text is compared here because AreEqual creates children itself and would hide one that
  // cloning had made.
  EXPECT_EQ(MembersXml(CloneOf(NewDocument()), XmlPath::events), MembersXml(NewDocument(), XmlPath::events));
}

TEST(ReportDocument, CreatesAChildEvenForANullOutPointer) {
  const auto document = NewDocument();
  // The call fails, yet the database it was asked for stays in the document.
  EXPECT_EQ(document->get_Database(nullptr), E_POINTER);
  EXPECT_THAT(MembersXml(document, XmlPath::events), HasSubstr("KorvelZorudur.Database"));
}

TEST(ReportDocument, ReadsAnEmptyNameAsNullAndKeepsItsTimestampWhenAPutFails) {
  const auto document = Named<Document>(CLSID_ReportDocument, u"");
  EXPECT_EQ(Read(document, &Document::get_Name), Text());

  Ok(document->put_Timestamp(CComVariant(LONG{7})));
  VARIANT invalid = {};
  // VT_TYPEMASK is a mask and not a type, so the variant cannot be copied, and the old value 7
  // must outlast the attempt. A plain VARIANT is used because it has no destructor that would try
  // to clear such a type.
  invalid.vt = VT_TYPEMASK;
  EXPECT_EQ(document->put_Timestamp(invalid), DISP_E_BADVARTYPE);
  EXPECT_EQ(Read(document, &Document::get_Timestamp).lVal, 7);
}

TEST(ReportDocument, SharesItsChildrenOnlyWithAShallowCopy) {
  const auto document = NewDocument();
  for (const LPCOLESTR child :
       {u"PropertyBag", u"Database", u"DataDefinition", u"SummaryInfo", u"ReportDefinition", u"PrintOptions",
        u"ReportOptions", u"XMLExportFormats", u"CubeViewDocument", u"ExcelViewDocument"}) {
    // Read before cloning, so that the child exists by then. A copy of a document without it would
    // have nothing to share.
    const auto own = At(document, child);
    EXPECT_EQ(At(CloneOf(document, VARIANT_FALSE), child), own) << ToUtf8(child);
    EXPECT_NE(At(CloneOf(document), child), own) << ToUtf8(child);
  }
}

// A report with a layout, and with a reference of every kind in its data definition.
class SalesReport : public testing::Test {
 protected:
  // The order matters: AddFilters reaches a group through the summary, and AddData is what gives
  // the summary that group.
  SalesReport() {
    AddData();
    AddFilters();
    AddLayout();
  }

  CComPtr<IKVXSummaryField> AddSummary(LPCOLESTR name, IKVXField* of) {
    auto summary = Named<IKVXSummaryField>(CLSID_SummaryField, name);
    Ok(summary->put_SummarizedField(of));
    return Append(definition, &Definition::get_SummaryFields, summary);
  }

  CComPtr<IKVXGroup> AddGroup(IKVXField* by) {
    auto group = Create<IKVXGroup>(CLSID_Group);
    Ok(group->put_Field(by));
    return Append(definition, &Definition::get_Groups, group);
  }

  // The field may be null; a test adds such a sort and then points it at one stray field after
  // another.
  CComPtr<IKVXSort> AddSort(IKVXField* by) {
    auto sort = Create<IKVXSort>(CLSID_Sort);
    Ok(sort->put_Field(by));
    return Append(definition, &Definition::get_Sorts, sort);
  }

  static void ExpectReferencesStayWithin(const CComPtr<Document>& document) {
    // Positions follow AddData, which appends region before amount and the group on the year
    // before the group on the region. Changing that order means changing these paths.
    constexpr LPCOLESTR regionColumn = u"Database/Tables/0/Fields/0";
    constexpr LPCOLESTR amountColumn = u"Database/Tables/0/Fields/1";
    const std::pair<LPCOLESTR, LPCOLESTR> references[] = {
        {u"ParameterFields/0/ValuesField", regionColumn},
        {u"Groups/0/Field", u"DataDefinition/FormulaFields/0"},
        {u"Groups/1/Field", regionColumn},
        {u"Groups/1/Options/Filters/0/Items/0/Field", regionColumn},
        {u"SummaryFields/0/SummarizedField", amountColumn},
        {u"SummaryFields/0/Group", u"DataDefinition/Groups/1"},
        {u"SummaryFields/0/OuterGroup", u"DataDefinition/Groups/0"},
        {u"Sorts/0/Field", u"DataDefinition/SummaryFields/0"},
        {u"RunningTotalFields/0/SummarizedField", amountColumn},
        {u"RunningTotalFields/0/ResetField", regionColumn},
        {u"RecordFilter/Items/0/Field", u"DataDefinition/ParameterFields/0"},
        {u"GroupFilter/Items/0/Field", u"DataDefinition/SummaryFields/0"},
        {u"ViewFilter/Items/0/Field", u"DataDefinition/RunningTotalFields/0"},
    };
    for (const auto& [reference, referred] : references) {
      // The left way starts at the data definition and the right one at the document. Both must
      // end at the same object, so a reference to an equal field in another document fails.
      EXPECT_EQ(At(At(document, u"DataDefinition"), reference), At(document, referred)) << ToUtf8(reference);
    }
  }

  // Copies onto a document that must keep its data definition, and gives the failure's description.
  std::string FailureOfCopy(HRESULT expected) {
    const auto target = NewDocument();
    // Reading the data definition creates it, which gives the failed copy something it could
    // wrongly replace.
    const auto own = At(target, u"DataDefinition");
    EXPECT_EQ(report->CopyTo(target, VARIANT_TRUE), expected);
    // Fetched before any further call on the objects, which could replace the error information.
    std::string description = LastErrorDescription();
    EXPECT_EQ(At(target, u"DataDefinition"), own);
    return description;
  }

  // Members are initialised in the order of their declaration, and sum needs both definition and
  // amount when AddSummary runs, so it has to stay below them.
  const CComPtr<Document> report = Named<Document>(CLSID_ReportDocument, u"Sales");
  const CComPtr<Definition> definition = Read(report, &Document::get_DataDefinition);
  const CComPtr<IKVXField> region = Column(u"Orders", u"Region");
  const CComPtr<IKVXField> amount = Column(u"Orders", u"Amount");
  const CComPtr<IKVXSummaryField> sum = AddSummary(u"Sum", amount);
  const CComPtr<IKVXParameterField> wanted = Named<IKVXParameterField>(CLSID_ParameterField, u"Wanted");
  const CComPtr<IKVXRunningTotalField> soFar = Named<IKVXRunningTotalField>(CLSID_RunningTotalField, u"So far");

 private:
  void AddData() {
    const auto orders = Named<IKVXTable>(CLSID_Table, u"Orders");
    Append(Read(report, &Document::get_Database), &IKVXDatabase::get_Tables, orders);
    for (const auto& column : {region, amount}) Append(orders, &IKVXTable::get_Fields, column);
    const auto year = Append(definition, &Definition::get_FormulaFields, Named<IKVXField>(CLSID_FormulaField, u"Year"));
    // Append returns the same object that was added, so the values field is set on the parameter
    // already in the list.
    Ok(Append(definition, &Definition::get_ParameterFields, wanted)->put_ValuesField(region));
    // The outer group is added first and gets position 0, the inner one on the region position 1.
    Ok(sum->put_OuterGroup(AddGroup(year)));
    Ok(sum->put_Group(AddGroup(region)));
    AddSort(sum);
    Ok(Append(definition, &Definition::get_RunningTotalFields, soFar)->put_SummarizedField(amount));
    Ok(soFar->put_ResetField(region));
  }

  // The item with the field reference comes first, so it is found at Items/0 in each filter; the
  // second item carries text alone.
  static void Fill(const CComPtr<IKVXFilter>& filter, IKVXField* tested) {
    Ok(filter->put_Name(CComBSTR(u"Large")));
    Ok(filter->put_Text(CComBSTR(u"x > 100")));
    Ok(Append(filter, &IKVXFilter::get_Items, Create<IKVXFieldFilterItem>(CLSID_FieldFilterItem))->put_Field(tested));
    Ok(Append(filter, &IKVXFilter::get_Items, Create<IKVXFilterItem>(CLSID_FilterItem))->put_Text(CComBSTR(u"and")));
  }

  void AddFilters() {
    const auto options = Create<IKVXNamedGroupOptions>(CLSID_NamedGroupOptions);
    // This is the group on the region, at position 1. Its filter puts a field reference deep
    // inside the group's options, where a copy must find it too.
    Ok(Read(sum, &IKVXSummaryField::get_Group)->put_Options(options));
    Fill(Append(options, &IKVXNamedGroupOptions::get_Filters, Create<IKVXFilter>(CLSID_Filter)), region);
    // The three filters test a parameter, a summary and a running total, so each one refers to
    // another kind of field.
    Fill(Read(definition, &Definition::get_RecordFilter), wanted);
    Fill(Read(definition, &Definition::get_GroupFilter), sum);
    Fill(Read(definition, &Definition::get_ViewFilter), soFar);
  }

  void AddLayout() {
    const auto layout = Read(report, &Document::get_ReportDefinition);
    const auto area = Append(layout, &IKVXReportDefinition::get_Areas, Named<IKVXArea>(CLSID_Area, u"Details"));
    const auto section = Append(area, &IKVXArea::get_Sections, Named<IKVXSection>(CLSID_Section, u"Row"));
    Ok(area->put_Kind(kvAreaSectionKindDetail));
    Ok(section->put_Kind(kvAreaSectionKindDetail));
    const auto field = Named<IKVXFieldObject>(CLSID_FieldObject, u"Amount");
    Append(section, &IKVXSection::get_ReportObjects, field);
    PutByName(At(field, u"FieldFormat/NumericFormat"), u"NDecimalPlaces", LONG{3});
    const auto formulas = At(field, u"Border/ConditionFormulas");
    // The formula is chosen by its condition type through an argument of the property, a step that
    // At cannot take because it passes arguments only to Item.
    PutByName(GetByName(formulas, u"Formula", {LONG{kvBorderConditionFormulaTypeBorderColor}}).pdispVal, u"Text",
              u"red");
    Ok(Read(report, &Document::get_XMLExportFormats)->put_DefaultExportSelection(2));
  }
};

TEST_F(SalesReport, LoadsBackEqualWithItsReferencesOnBothPathsUnderEveryFlag) {
  for (const XmlPath path : bothPaths) {
    // No combination of the three flags exceeds all of them joined, so counting up to that value
    // passes through each combination.
    for (DWORD flags = 0; flags <= (xmlOmitNullValues | xmlContentReferences | xmlTrackVersion); ++flags) {
      SCOPED_TRACE(flags);
      const auto loaded = Reloaded(report, {path, flags});
      ExpectReferencesStayWithin(loaded);
      EXPECT_TRUE(AreEqual(CloneOf(report), loaded));
    }
  }
}

TEST_F(SalesReport, IsCopiedWholeWithReferencesIntoTheCopysOwnDatabase) {
  // Saved before and after cloning, to show that copying leaves the source as it was.
  const std::string before = SavedXml(report, {});
  const auto copy = CloneOf(report);
  EXPECT_EQ(SavedXml(report, {}), before);
  ExpectReferencesStayWithin(copy);
  // The helper above looks only inside the copy; this shows that the copy's column is not the
  // source's own.
  EXPECT_NE(At(copy, u"Database/Tables/0/Fields/0").get(), region.get());
  EXPECT_EQ(MembersXml(copy, XmlPath::events), MembersXml(report, XmlPath::events));
  EXPECT_TRUE(AreEqual(report, copy));
}

TEST_F(SalesReport, CopiesWhatNoCollectionHolds) {
  // Neither this field nor the unlisted summary is added to a field collection, so a copy can
  // reach them only through the sorts.
  const auto pageNumber = Named<IKVXField>(CLSID_Field, u"PageNumber");
  const auto unlisted = Named<IKVXSummaryField>(CLSID_SummaryField, u"Count");
  Ok(unlisted->put_SummarizedField(amount));
  AddSort(pageNumber);
  AddSort(unlisted);
  Append(definition, &Definition::get_Sorts, CComPtr<IKVXSort>());
  Append(definition, &Definition::get_SummaryFields, amount);
  // The null entry at position 1 moves amount from 1 to 2, which is where the copy must have it as
  // well.
  Ok(As<IKVXFields>(At(report, u"Database/Tables/0/Fields"))->Insert(1, nullptr));

  const auto copy = CloneOf(report);
  const auto amountOfCopy = At(copy, u"Database/Tables/0/Fields/2");
  // The fixture's sort on the sum holds position 0, so these two follow at 1 and 2, and the null
  // sort at 3.
  EXPECT_NE(At(copy, u"DataDefinition/Sorts/1/Field").get(), pageNumber.get());
  EXPECT_EQ(At(copy, u"DataDefinition/Sorts/2/Field/SummarizedField"), amountOfCopy);
  EXPECT_EQ(At(copy, u"DataDefinition/SummaryFields/1"), amountOfCopy);
  EXPECT_TRUE(AreEqual(report, copy));
}

TEST_F(SalesReport, IsCopiedWithTheRightOneOfTwoGroupsOnTheSameField) {
  const auto byValue = AddGroup(region);
  Ok(byValue->put_Options(Create<IKVXGroupOptions>(CLSID_GroupOptions)));
  // Groups 1 and 2 now share the region field and differ in their options. A search by field alone
  // would stop at group 1, while the summary refers to group 2.
  Ok(sum->put_Group(byValue));

  const auto copy = At(CloneOf(report), u"DataDefinition");
  EXPECT_EQ(At(copy, u"SummaryFields/0/Group"), At(copy, u"Groups/2"));
}

TEST_F(SalesReport, IsNotCopiedWithAReferenceThatLeadsNowhere) {
  const auto sort = AddSort(nullptr);
  // Each stray misses narrowly: a table that is absent, a name that differs only in case, a
  // formula that was never added, and a parameter named like an existing formula.
  const std::pair<CComPtr<IKVXField>, const char*> strays[] = {
      {Column(u"Returns", u"Amount"), "Returns"},
      {Column(u"Orders", u"amount"), "amount"},
      {Named<IKVXField>(CLSID_FormulaField, u"Month"), "Month"},
      {Named<IKVXField>(CLSID_ParameterField, u"Year"), "Year"},
      {soFar, "So far"},  // Running totals are copied after the sorts.
  };
  for (const auto& [field, name] : strays) {
    Ok(sort->put_Field(field));
    EXPECT_THAT(FailureOfCopy(TYPE_E_ELEMENTNOTFOUND), HasSubstr(name));
  }

  const auto impostor = Create<IKVXField>(CLSID_Field);
  Ok(sort->put_Field(impostor));
  for (const KvFieldKindEnum kind : {kvFieldKindDatabaseField, kvFieldKindSummaryField}) {
    // The object reports a kind whose interface it does not implement, so the copy fails with a
    // different code than for a field that is not found.
    Ok(impostor->put_Kind(kind));
    FailureOfCopy(E_NOINTERFACE);
  }

  // Cleared first, so that the unlisted group is the only thing left that can fail.
  Ok(sort->put_Field(nullptr));
  Ok(sum->put_Group(Create<IKVXGroup>(CLSID_Group)));
  FailureOfCopy(TYPE_E_ELEMENTNOTFOUND);
}

TEST_F(SalesReport, IsNotCopiedWithSummariesOfEachOther) {
  // The new summary is added while it summarises sum, and then sum is made to summarise it, which
  // closes the ring. The copy must report this instead of following it without end.
  Ok(sum->put_SummarizedField(AddSummary(u"Sum of sums", sum)));
  FailureOfCopy(TYPE_E_ELEMENTNOTFOUND);
  // Opens the ring again, since COM objects that hold references to each other are not released by
  // counting alone.
  Ok(sum->put_SummarizedField(nullptr));
}

}  // namespace
}  // namespace tavrin::test
