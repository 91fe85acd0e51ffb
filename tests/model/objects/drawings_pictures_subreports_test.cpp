// Drawings, pictures and subreports: a flag kept as put, picture bytes, an untagged type, links shared or cloned.

#include "support/byte_data.h"
#include "support/objects.h"
#include "tavrin/model/objects/blob_field_object.h"
#include "tavrin/model/objects/box_object.h"
#include "tavrin/model/objects/line_object.h"
#include "tavrin/model/objects/picture_object.h"
#include "tavrin/model/objects/subreport_object.h"

namespace tavrin::test {
namespace {

using testing::HasSubstr;

// Gives a new object on each call, so two links made from the same text are equal in value but
// differ in identity, which the searches and comparisons below rely on.
CComPtr<IKVXSubreportLink> Link(LPCOLESTR mainField) {
  auto link = Create<IKVXSubreportLink>(CLSID_SubreportLink);
  Ok(link->put_MainReportFieldName(CComBSTR(mainField)));
  return link;
}

TEST(EachKind, AnswersErrorInfoForItsOwnInterfaceAlone) {
  const std::pair<CLSID, IID> kinds[] = {
      {CLSID_LineObject, IKVXLineObject::iid},           {CLSID_BoxObject, IKVXBoxObject::iid},
      {CLSID_BlobFieldObject, IKVXBlobFieldObject::iid}, {CLSID_SubreportObject, IKVXSubreportObject::iid},
      {CLSID_SubreportLink, IKVXSubreportLink::iid},     {CLSID_SubreportLinks, IKVXSubreportLinks::iid},
  };
  for (const auto& [classId, own] : kinds) {
    const auto errors = As<ISupportErrorInfo>(Create<IUnknown>(classId));
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(own), S_OK);
    // The check goes by exact IID, so a wider interface such as the drawing or dispatch one gets
    // S_FALSE and is not counted as covered.
    for (const IID& other : {IKVXReportObject::iid, IKVXDrawingObject::iid, IKVXGraphicObject::iid, IDispatch::iid}) {
      EXPECT_EQ(errors->InterfaceSupportsErrorInfo(other), S_FALSE);
    }
  }
  EXPECT_FALSE(CComQIPtr<ISupportErrorInfo>(Create<IUnknown>(CLSID_PictureObject)));
}

TEST(PictureObject, ClonesItsDataOnADeepCopySharesItOnAShallowOneAndCopiesItsAbsence) {
  const auto source = Create<IKVXPictureObject>(CLSID_PictureObject);
  const auto data = Bytes("Qk0A//4=");
  Ok(source->put_PictureData(data));

  const auto deep = CloneOf(source);
  const auto copied = Read(deep, &IKVXPictureObject::get_PictureData);
  // EXPECT_NE compares addresses and AreEqual compares contents, so the pair tells a real clone
  // from a shared buffer and from lost data.
  EXPECT_NE(copied, data);
  EXPECT_TRUE(AreEqual(copied, data));
  EXPECT_EQ(Read(CloneOf(source, VARIANT_FALSE), &IKVXPictureObject::get_PictureData), data);

  // Emptying the clone's data must leave the source's bytes in place. Were the data shared, both
  // would be emptied and still compare equal.
  Ok(copied->put_Bytes(CComVariant()));
  EXPECT_FALSE(AreEqual(source, deep));
  const auto empty = Create<IKVXPictureObject>(CLSID_PictureObject);
  EXPECT_FALSE(AreEqual(source, empty) || AreEqual(empty, source));
  Ok(empty->CopyTo(source, VARIANT_TRUE));
  EXPECT_FALSE(Read(source, &IKVXPictureObject::get_PictureData));
}

TEST(PictureObject, WritesATypeWithoutATagAsNullAndKeepsItsTypeForAnUnknownOrMissingTag) {
  for (const XmlPath path : bothPaths) {
    const auto picture = Create<IKVXPictureObject>(CLSID_PictureObject);
    // The cast makes a value that has no tag. It is saved as nil, and neither a missing element
    // nor the unknown tag bitmap changes it on load. Tags are case-sensitive: the known one is
    // Bitmap.
    Ok(picture->put_PictureType(static_cast<KvPictureTypeEnum>(7)));
    EXPECT_THAT(MembersXml(picture, path), HasSubstr(R"(<PictureType xsi:nil="true"/>)"));
    for (const std::string content : {"", "<PictureType>bitmap</PictureType>"}) {
      Ok(LoadMembers(picture, content, path));
      EXPECT_EQ(Read(picture, &IKVXPictureObject::get_PictureType), 7) << content;
    }
  }
}

TEST(DrawingObject, LoadsItsStretchingFlagBackAsTrue) {
  CComVariant one(true);
  // An ordinary true variant holds VARIANT_TRUE, which is -1. The value 1 is neither VARIANT_TRUE
  // nor VARIANT_FALSE, so the XML writes it as true and the load brings back -1.
  one.boolVal = 1;
  for (const CLSID& classId : {CLSID_LineObject, CLSID_BoxObject}) {
    const auto drawing = Create<IKVXDrawingObject>(classId);
    PutByName(drawing, u"EnableExtendToBottomOfSection", one);
    EXPECT_THAT(MembersXml(drawing, XmlPath::document), HasSubstr("<ExtendToBottomOfSection>true<"));
    for (const XmlPath path : bothPaths) {
      EXPECT_EQ(Read(Reloaded(drawing, {path}), &IKVXDrawingObject::get_EnableExtendToBottomOfSection), VARIANT_TRUE);
    }
  }
}

TEST(SubreportObject, SharesItsLinksOnAShallowCopyAndClonesThemOnADeepOne) {
  const auto source = Create<IKVXSubreportObject>(CLSID_SubreportObject);
  const auto links = Read(source, &IKVXSubreportObject::get_SubreportLinks);
  const auto link = Link(u"Region");
  Ok(links->Add(link));

  const auto shallow = CloneOf(source, VARIANT_FALSE);
  EXPECT_EQ(Read(shallow, &IKVXSubreportObject::get_SubreportLinks), links);

  const auto deep = CloneOf(source);
  const auto copies = Read(deep, &IKVXSubreportObject::get_SubreportLinks);
  EXPECT_NE(copies, links);
  EXPECT_NE(Read(copies, &IKVXSubreportLinks::get_Item, 0), link);
  EXPECT_TRUE(AreEqual(copies, links));
  // After this the shallow copy still equals the source, as both hold the one collection with
  // Region and Year. The deep copy still has Region alone.
  Ok(links->Add(Link(u"Year")));
  EXPECT_TRUE(AreEqual(source, shallow));
  EXPECT_FALSE(AreEqual(source, deep));
}

TEST(SubreportObject, WithoutLinksEqualsOneWithNoneAndGainsThemByTheComparison) {
  const auto bare = Create<IKVXSubreportObject>(CLSID_SubreportObject);
  const auto other = Create<IKVXSubreportObject>(CLSID_SubreportObject);
  // The result is not needed: the get creates the empty collection in other, while bare still has
  // none.
  Read(other, &IKVXSubreportObject::get_SubreportLinks);
  EXPECT_THAT(MembersXml(bare, XmlPath::document), HasSubstr("<Links/>"));
  EXPECT_TRUE(AreEqual(bare, other));
  // Comparing has a side effect. It created the collection in bare, so the untyped empty element
  // has become a typed one.
  EXPECT_THAT(MembersXml(bare, XmlPath::document), HasSubstr(R"(<Links xsi:type="KorvelZorudur.SubreportLinks"/>)"));

  Ok(Read(other, &IKVXSubreportObject::get_SubreportLinks)->Add(Link(u"Region")));
  EXPECT_FALSE(AreEqual(bare, other) || AreEqual(other, bare));
}

TEST(SubreportLinks, TakePositionsOnlyAndFindALinkByItsValue) {
  const auto links = Create<IKVXSubreportLinks>(CLSID_SubreportLinks);
  Ok(links->Add(Link(u"Region")));
  Ok(links->Add(Link(u"Year")));

  CComPtr<IKVXSubreportLink> item;
  // With two links the valid positions are 0 and 1. Reading or replacing outside them gives
  // DISP_E_BADINDEX, while Remove and Insert answer E_INVALIDARG.
  EXPECT_EQ(links->get_Item(2, item.Out()), DISP_E_BADINDEX);
  EXPECT_EQ(links->put_Item(-1, Link(u"Month")), DISP_E_BADINDEX);
  EXPECT_EQ(links->Remove(2), E_INVALIDARG);
  EXPECT_EQ(links->Insert(3, Link(u"Month")), E_INVALIDARG);
  // Insert also takes the position just past the end, here 2, and appends; 3 would leave a gap and
  // was refused.
  Ok(links->Insert(2, Link(u"Month")));
  EXPECT_EQ(Read(links, &IKVXSubreportLinks::get_Count), 3);

  LONG index = 0;
  EXPECT_EQ(links->FindIndexOf(Link(u"Year"), &index), S_OK);
  EXPECT_EQ(index, 1);
  // Names are compared with their case. A miss returns S_FALSE, which is a success code, and sets
  // the index to -1, so a caller has to test for S_OK or look at the index.
  EXPECT_EQ(links->FindIndexOf(Link(u"year"), &index), S_FALSE);
  EXPECT_EQ(index, -1);
}

TEST(SubreportLinks, LoadInPlaceOfWhatTheyHeld) {
  const auto saved = Create<IKVXSubreportLinks>(CLSID_SubreportLinks);
  Ok(saved->Add(Link(u"Region")));
  Ok(saved->Add(Link(u"Year")));
  for (const XmlPath path : bothPaths) {
    const auto loaded = Create<IKVXSubreportLinks>(CLSID_SubreportLinks);
    // Three links go in and two are loaded, so both appending, which gives five, and overwriting
    // by position, which leaves C behind, would fail the comparison.
    for (const LPCOLESTR name : {u"A", u"B", u"C"}) Ok(loaded->Add(Link(name)));
    Ok(LoadMembers(loaded, MembersXml(saved, path), path));
    EXPECT_TRUE(AreEqual(loaded, saved));
  }
}

}  // namespace
}  // namespace tavrin::test
