/*
 * Checks through a generic object and a field what report objects save by default, how they treat
 * their kind, and how they copy, compare and load. The generic object accepts a field as its
 * counterpart, while the field insists on its own class, so the order of the two operands matters.
 * Children such as the border and the formats appear on a get with a valid pointer. The last test
 * puts both classes into one collection and finds the field again by name and by value.
 */
#include "support/objects.h"
#include "tavrin/model/objects/field_object.h"

namespace tavrin::test {
namespace {

using testing::HasSubstr;

CComPtr<IKVXReportObject> NewGenericObject() { return Create<IKVXReportObject>(CLSID_ReportObject); }
CComPtr<IKVXFieldObject> NewField() { return Create<IKVXFieldObject>(CLSID_FieldObject); }

TEST(ReportObject, SavesItsDefaultsWithoutCreatingChildren) {
  const auto object = NewGenericObject();
  EXPECT_EQ(object->get_Border(nullptr), E_POINTER);
  EXPECT_EQ(object->get_Format(nullptr), E_POINTER);
  // The clone is thrown away; what counts is that cloning, like the two refused gets, leaves the
  // source without children.
  CloneOf(object);
  for (const XmlPath path : bothPaths) {
    EXPECT_EQ(MembersXml(object, path),
              R"(<SectionCode>0</SectionCode><SectionName xsi:nil="true"/><Top>0</Top><Left>0</Left><Width>0</Width>)"
              R"(<Height>0</Height><Kind>Invalid</Kind><ObjectName xsi:nil="true"/><Border/><ObjectFormat/>)"
              R"(<LinkedURI xsi:nil="true"/><ReportPartBookmark/>)");
  }
}

TEST(ReportObject, OnlyTheGenericOneHeedsAPutOfItsKind) {
  const auto generic = NewGenericObject();
  const auto field = NewField();
  Ok(generic->put_Kind(KvReportObjectKindEnum{99}));
  // The put succeeds but has no effect, so a caller cannot tell from the result that a field stays
  // a field. The generic object keeps even 99.
  EXPECT_EQ(field->put_Kind(kvReportObjectKindChart), S_OK);
  EXPECT_EQ(Read(CloneOf(generic), &IKVXReportObject::get_Kind), 99);
  EXPECT_EQ(Read(field, &IKVXReportObject::get_Kind), kvReportObjectKindField);
}

TEST(ReportObject, ALoadOverwritesTheKindOfAnyClassWithAKnownTag) {
  for (const XmlPath path : bothPaths) {
    const auto field = NewField();
    Ok(LoadMembers(field, "<Kind>chart</Kind>", path));
    EXPECT_EQ(Read(field, &IKVXReportObject::get_Kind), kvReportObjectKindField);
    // Unlike put_Kind, a load does change a field's kind, provided the tag matches exactly: Chart
    // is taken and chart is passed over.
    Ok(LoadMembers(field, "<Kind>Chart</Kind>", path));
    EXPECT_EQ(Read(field, &IKVXReportObject::get_Kind), kvReportObjectKindChart);
  }
}

TEST(ReportObject, TheGenericOneCopiesAndComparesWithAnyKindButNotTheOtherWayRound) {
  const auto generic = NewGenericObject();
  const auto field = NewField();
  Ok(generic->put_Name(CComBSTR(u"Total")));
  Ok(field->put_DataSource(CComBSTR(u"{Sales.Amount}")));

  Ok(generic->CopyTo(field, VARIANT_TRUE));
  EXPECT_EQ(Read(field, &IKVXFieldObject::get_Name), "Total");
  EXPECT_EQ(Read(field, &IKVXFieldObject::get_DataSource), "{Sales.Amount}");
  EXPECT_FALSE(AreEqual(generic, field));

  // The kind was the last difference that this side can see. It still ignores the data source,
  // while the field, asked in turn, refuses an object that is not a field.
  Ok(generic->put_Kind(kvReportObjectKindField));
  EXPECT_TRUE(AreEqual(generic, field));
  EXPECT_FALSE(AreEqual(field, generic));
  EXPECT_EQ(field->CopyTo(generic, VARIANT_TRUE), E_NOINTERFACE);
}

TEST(FieldObject, SavesItsDefaults) {
  for (const XmlPath path : bothPaths) {
    const std::string xml = MembersXml(NewField(), path);
    EXPECT_THAT(xml, HasSubstr("<Width>1440</Width><Height>200</Height><Kind>Field</Kind>"));
    EXPECT_THAT(xml, testing::EndsWith(R"(<ReportPartBookmark/><DataSource xsi:nil="true"/><FieldFormat/><FontColor/>)"
                                       "<FieldValueType>unknown</FieldValueType>"));
  }
}

TEST(FieldObject, HasOneDataSourceUnderTwoNames) {
  const auto field = NewField();
  Ok(field->put_DataSourceName(CComBSTR(u"{@Total}")));
  EXPECT_EQ(Read(field, &IKVXFieldObject::get_DataSource), "{@Total}");
  Ok(field->put_DataSource(CComBSTR(u"{@Tax}")));
  EXPECT_EQ(Read(field, &IKVXFieldObject::get_DataSourceName), "{@Tax}");
}

TEST(FieldObject, CreatesItsFormatsButNoFontColorOrBookmark) {
  const auto field = NewField();
  EXPECT_TRUE(Read(field, &IKVXFieldObject::get_FieldFormat));
  EXPECT_TRUE(Read(field, &IKVXFieldObject::get_Format));
  EXPECT_TRUE(Read(field, &IKVXFieldObject::get_Border));
  EXPECT_FALSE(Read(field, &IKVXFieldObject::get_FontColor));
  EXPECT_FALSE(Read(field, &IKVXFieldObject::get_ReportPartBookmark));
  // The field now has formats and a border and the new one has none, yet they are equal: children
  // that a get created with their defaults do not count as a change.
  EXPECT_TRUE(AreEqual(field, NewField()));

  Ok(field->put_FontColor(Create<IKVXFontColor>(CLSID_FontColor)));
  EXPECT_FALSE(AreEqual(field, NewField()));
}

TEST(ReportObjects, KeepTheClassOfEachItemAndIndexAllByName) {
  const auto objects = Create<IKVXReportObjects>(CLSID_ReportObjects);
  const auto field = NewField();
  Ok(field->put_Name(CComBSTR(u"Amount")));
  Ok(objects->Add(NewGenericObject()));
  // A null item is accepted and takes up a position, which is why the field is found at 2 below.
  Ok(objects->Add(nullptr));
  Ok(objects->Add(field));

  for (const XmlPath path : bothPaths) {
    EXPECT_THAT(MembersXml(objects, path),
                testing::StartsWith(R"(<ReportObject xsi:type="KorvelZorudur.ReportObject">)"));
    const auto loaded = Read(Reloaded(objects, {path}), &IKVXReportObjects::get_Item, CComVariant(u"Amount"));
    EXPECT_EQ(Read(loaded, &IKVXReportObject::get_ClassName), "KorvelZorudur.FieldObject");
  }
  ExpectSurvivesCloneAndXml(objects);
  EXPECT_EQ(Read(objects, &IKVXReportObjects::FindIndexOf, CloneOf(field)), 2);
  // Names are matched with their case, so amount does not find Amount.
  EXPECT_EQ(objects->Remove(CComVariant(u"amount")), E_INVALIDARG);
}

}  // namespace
}  // namespace tavrin::test
