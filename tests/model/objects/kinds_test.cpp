// Lines, boxes, graphics, subreports, cross-tabs and the kinds that only hold a place.

#include <array>
#include <limits>

#include "support/objects.h"
#include "tavrin/model/objects/blob_field_object.h"
#include "tavrin/model/objects/box_object.h"
#include "tavrin/model/objects/cross_tab_object.h"
#include "tavrin/model/objects/flash_object.h"
#include "tavrin/model/objects/line_object.h"
#include "tavrin/model/objects/map_object.h"
#include "tavrin/model/objects/olap_grid_object.h"
#include "tavrin/model/objects/picture_object.h"
#include "tavrin/model/objects/subreport_object.h"

namespace tavrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string drawingXml =
    R"(<EndSectionName xsi:nil="true"/><ExtendToBottomOfSection>false</ExtendToBottomOfSection>)"
    "<LineThickness>20</LineThickness><Right>0</Right><Bottom>0</Bottom>";
const std::string graphicXml = "<PictureFormat/><OriginalWidth>0</OriginalWidth><OriginalHeight>0</OriginalHeight>";

// ownXml is what a kind writes after the members shared by report objects; it is empty where the
// kind adds none. The table copies drawingXml and graphicXml while it is built, so it must stay
// below them: globals of one source file are initialised in order of definition.
const struct {
  CLSID classId;
  std::string tag;
  std::string ownXml;
} kinds[] = {
    {CLSID_LineObject, "Line", drawingXml},
    {CLSID_BoxObject, "Box",
     drawingXml + "<CornerEllipseHeight>0</CornerEllipseHeight><CornerEllipseWidth>0</CornerEllipseWidth>"},
    {CLSID_PictureObject, "Picture",
     graphicXml + R"(<PictureType>Unknown</PictureType><PictureData/><GraphicLocation xsi:nil="true"/>)"
                  "<GraphicLocationFormula/>"},
    {CLSID_BlobFieldObject, "BlobField", graphicXml + R"(<DataSource xsi:nil="true"/>)"},
    {CLSID_SubreportObject, "Subreport",
     R"(<SubreportName xsi:nil="true"/><OnDemand>false</OnDemand><Links/><IsImported>false</IsImported>)"
     R"(<Reimport>false</Reimport><SubreportLocation xsi:nil="true"/>)"},
    {CLSID_CrossTabObject, "Crosstab", "<CrossTabFormat/>"},
    {CLSID_MapObject, "Map", ""},
    {CLSID_OlapGridObject, "OlapGrid", ""},
    {CLSID_FlashObject, "Flash", ""},
};

std::string Saved(IUnknown* object) { return MembersXml(object, XmlPath::document); }

TEST(EachKind, SavesItsDefaults) {
  for (const auto& [classId, tag, ownXml] : kinds) {
    for (const XmlPath path : bothPaths) {
      const std::string xml = MembersXml(Create<IUnknown>(classId), path);
      EXPECT_THAT(xml, HasSubstr("<Width>0</Width><Height>0</Height><Kind>" + tag + "</Kind>"));
      // EndsWith fixes the order of the kind's own members and also fails if one is added after
      // them.
      EXPECT_THAT(xml, testing::EndsWith("<ReportPartBookmark/>" + ownXml));
    }
  }
}

TEST(EachKind, NeitherEqualsNorCopiesOntoAnotherThatClaimsItsKind) {
  for (const auto& mine : kinds) {
    for (const auto& theirs : kinds) {
      if (&mine == &theirs) continue;
      SCOPED_TRACE(mine.tag + " and " + theirs.tag);
      const auto source = Create<IKVXReportObject>(mine.classId);
      const auto target = Create<IKVXReportObject>(theirs.classId);
      // The load makes the target report the source's kind, for example a box that says Line.
      // Comparing kinds alone would then match, so the refusal has to come from the class.
      Ok(LoadMembers(target, "<Kind>" + mine.tag + "</Kind>", XmlPath::events));
      EXPECT_FALSE(AreEqual(source, target));
      // The width is put after the comparison so that it cannot be the cause of the inequality. A
      // target width still at 0 then shows that the refused copy did not write it.
      Ok(source->put_Width(7));
      EXPECT_EQ(source->CopyTo(target, VARIANT_TRUE), E_NOINTERFACE);
      EXPECT_EQ(Read(target, &IKVXReportObject::get_Width), 0);
    }
  }
}

TEST(EachKind, KeepsItsFlagsAsPutButComparesTheirTruth) {
  const std::pair<CLSID, LPCOLESTR> flags[] = {{CLSID_LineObject, u"EnableExtendToBottomOfSection"},
                                               {CLSID_SubreportObject, u"EnableOnDemand"},
                                               {CLSID_SubreportObject, u"IsImported"},
                                               {CLSID_SubreportObject, u"EnableReimport"}};
  CComVariant one(true);
  one.boolVal = 1;
  for (const auto& [classId, name] : flags) {
    const auto object = Create<IKVXReportObject>(classId);
    PutByName(object, name, one);
    // The object returns the raw 1, whereas a clone gets VARIANT_TRUE, which is -1. The two are
    // still to count as equal, so flags have to be compared as true or false and not by number.
    EXPECT_EQ(GetByName(object, name).boolVal, 1);
    EXPECT_EQ(GetByName(CloneOf(object), name).boolVal, VARIANT_TRUE);
    ExpectSurvivesCloneAndXml(object);
  }
}

// Left, right, top and bottom.
std::array<LONG, 4> SidesOf(IKVXReportObject* object) {
  const auto border = Read(object, &IKVXReportObject::get_Border);
  return {Read(border, &IKVXBorder::get_LeftLineStyle), Read(border, &IKVXBorder::get_RightLineStyle),
          Read(border, &IKVXBorder::get_TopLineStyle), Read(border, &IKVXBorder::get_BottomLineStyle)};
}

TEST(LineObject, PutsItsStyleOnTheLeftAndTopSidesOnly) {
  const auto line = Create<IKVXLineObject>(CLSID_LineObject);
  Ok(line->put_LineStyle(kvLineStyleDashed));
  EXPECT_THAT(SidesOf(line), ElementsAre(3, 0, 3, 0));
}

// A vertical line, with Right equal to Left, takes the left side's style even when that is no
// line. A horizontal one, with Bottom equal to Top, takes the top side's. A point or a slanting
// line takes the left side's unless that is no line, and then the top's. So an end at (900, 500)
// with a bare left side gives dotted.
TEST(LineObject, ReadsItsStyleFromTheSideThatItRunsAlong) {
  // The line starts at (100, 50), and the top side is dotted.
  const struct {
    const char* shape;
    LONG right;
    LONG bottom;
    KvLineStyleEnum leftSide;
    KvLineStyleEnum expected;
  } cases[] = {
      {"vertical", 100, 500, kvLineStyleDouble, kvLineStyleDouble},
      {"vertical", 100, 500, kvLineStyleNoLine, kvLineStyleNoLine},
      {"horizontal", 900, 50, kvLineStyleDouble, kvLineStyleDotted},
      {"point", 100, 50, kvLineStyleDouble, kvLineStyleDouble},
      {"point", 100, 50, kvLineStyleNoLine, kvLineStyleDotted},
      {"slanting", 900, 500, kvLineStyleDouble, kvLineStyleDouble},
      {"slanting", 900, 500, kvLineStyleNoLine, kvLineStyleDotted},
  };
  // One line serves every row: each row writes the right, the bottom and the left style anew,
  // while the start and the dotted top stay fixed.
  const auto line = Create<IKVXLineObject>(CLSID_LineObject);
  const auto border = Read(line, &IKVXLineObject::get_Border);
  Ok(line->put_Left(100));
  Ok(line->put_Top(50));
  Ok(border->put_TopLineStyle(kvLineStyleDotted));
  for (const auto& [shape, right, bottom, leftSide, expected] : cases) {
    Ok(line->put_Right(right));
    Ok(line->put_Bottom(bottom));
    Ok(border->put_LeftLineStyle(leftSide));
    EXPECT_EQ(Read(line, &IKVXLineObject::get_LineStyle), expected) << shape;
  }
}

TEST(BoxObject, KeepsItsStyleAndColoursInItsBorder) {
  const auto box = Create<IKVXBoxObject>(CLSID_BoxObject);
  // The null pointer is refused without creating the border, which is therefore still saved as an
  // empty element. The next get, with a valid pointer, reads 0xFFFFFFFF, the fill colour of a box
  // that was given none.
  EXPECT_EQ(box->get_FillColor(nullptr), E_POINTER);
  EXPECT_THAT(Saved(box), HasSubstr("<Border/>"));
  EXPECT_EQ(Read(box, &IKVXBoxObject::get_FillColor), 0xFFFFFFFF);

  Ok(box->put_LineStyle(kvLineStyleSingle));
  Ok(box->put_LineColor(255));
  Ok(box->put_FillColor(65280));
  EXPECT_THAT(SidesOf(box), ElementsAre(1, 1, 1, 1));
  // The XML writes the colours in decimal as border members: the fill is the border's BackColor
  // and the line colour its BorderColor.
  EXPECT_THAT(Saved(box), HasSubstr("<BackColor>65280</BackColor><BorderColor>255</BorderColor>"));

  // Just the left side is cleared, yet the box reports no line: the put writes four sides, but the
  // get does not need them to agree.
  Ok(Read(box, &IKVXBoxObject::get_Border)->put_LeftLineStyle(kvLineStyleNoLine));
  EXPECT_EQ(Read(box, &IKVXBoxObject::get_LineStyle), kvLineStyleNoLine);
}

// Scaling is the shown size divided by the original size less both croppings: 500 / (1000 - 50 -
// 150) = 0.625. A negative cropping adds room, so 500 / (1000 + 250) = 0.4. The result is 0 when
// the original is not positive, even if a negative cropping leaves something, and when the
// croppings use up the original.
TEST(GraphicObject, ScalesWhatCroppingLeavesToItsSizeOnEachAxis) {
  // In 32 bits most + most would wrap to -2, and 1000 - most - most to 1002, which would give
  // about 0.5 where 0 is expected. The croppings therefore have to be subtracted in a wider type.
  constexpr LONG most = std::numeric_limits<LONG>::max();
  const struct {
    LONG shown;
    LONG original;
    LONG firstCropping;
    LONG secondCropping;
    double expected;
  } cases[] = {
      {500, 1000, 50, 150, 0.625},
      {500, 1000, -250, 0, 0.4},
      {-500, 1000, 0, 0, -0.5},
      {500, 1000, 600, 400, 0},
      {500, 0, -100, 0, 0},
      {500, -5, -100, 0, 0},
      // What is left of these two does not fit 32 bits.
      {most, most, -most, 0, 0.5},
      {500, 1000, most, most, 0},
  };
  const LPCOLESTR axes[][5] = {{u"Width", u"OriginalWidth", u"LeftCropping", u"RightCropping", u"XScaling"},
                               {u"Height", u"OriginalHeight", u"TopCropping", u"BottomCropping", u"YScaling"}};
  for (const auto& [size, originalSize, firstSide, secondSide, scaling] : axes) {
    for (const auto& [shown, original, firstCropping, secondCropping, expected] : cases) {
      const auto graphic = Create<IKVXGraphicObject>(CLSID_BlobFieldObject);
      const auto format = Read(graphic, &IKVXGraphicObject::get_PictureFormat);
      PutByName(graphic, size, shown);
      PutByName(graphic, originalSize, original);
      PutByName(format, firstSide, firstCropping);
      PutByName(format, secondSide, secondCropping);
      EXPECT_EQ(GetByName(graphic, scaling).dblVal, expected) << ToUtf8(scaling) << " cropped by " << firstCropping;
    }
  }
}

TEST(PictureObject, CreatesNoChildForItsScalingOrANullOutPointerAndNeverItsData) {
  const auto picture = Create<IKVXPictureObject>(CLSID_PictureObject);
  Ok(picture->put_Width(500));
  Ok(picture->put_OriginalWidth(1000));
  // Taken before the gets under test. Were the picture format or the formula created by one of
  // them, its element would no longer be saved empty and the two texts would differ.
  const std::string before = Saved(picture);
  EXPECT_EQ(Read(picture, &IKVXPictureObject::get_XScaling), 0.5);
  EXPECT_EQ(picture->get_PictureFormat(nullptr), E_POINTER);
  EXPECT_EQ(picture->get_GraphicLocationFormula(nullptr), E_POINTER);
  EXPECT_FALSE(Read(picture, &IKVXPictureObject::get_PictureData));
  EXPECT_EQ(Saved(picture), before);

  EXPECT_TRUE(Read(picture, &IKVXPictureObject::get_GraphicLocationFormula));
  Ok(picture->put_PictureType(kvPictureTypeBitmap));
  EXPECT_THAT(Saved(picture), HasSubstr("<PictureType>Bitmap</PictureType>"));
}

TEST(SubreportsAndCrossTabs, CreateTheirChildrenEvenForANullOutPointer) {
  const auto subreport = Create<IKVXSubreportObject>(CLSID_SubreportObject);
  // Unlike the picture's getters, these create the child even when there is nowhere to return it:
  // the call fails, yet the collection is there in the XML.
  EXPECT_EQ(subreport->get_SubreportLinks(nullptr), E_POINTER);
  EXPECT_THAT(Saved(subreport), HasSubstr(R"(<Links xsi:type="KorvelZorudur.SubreportLinks")"));

  const auto crossTab = Create<IKVXCrossTabObject>(CLSID_CrossTabObject);
  EXPECT_EQ(crossTab->get_CrossTabFormat(nullptr), E_POINTER);
  EXPECT_THAT(Saved(crossTab), HasSubstr(R"(<CrossTabFormat xsi:type="KorvelZorudur.CrossTabFormat")"));
  EXPECT_EQ(Read(crossTab, &IKVXCrossTabObject::get_CrossTabFormat)->get_CrossTabStyle(nullptr), E_POINTER);
  EXPECT_THAT(Saved(crossTab), HasSubstr(R"(<CrossTabStyle xsi:type="KorvelZorudur.CrossTabStyle")"));
}

TEST(SubreportLinks, NameTheParameterDifferentlyOnEachPath) {
  const auto link = Create<IKVXSubreportLink>(CLSID_SubreportLink);
  Ok(link->put_LinkedParameterName(CComBSTR(u"Region")));
  const auto links = Create<IKVXSubreportLinks>(CLSID_SubreportLinks);
  Ok(links->Add(link));

  const std::string start = R"(<Link xsi:type="KorvelZorudur.SubreportLink"><MainReportFieldName xsi:nil="true"/>)"
                            R"(<SubreportFieldName xsi:nil="true"/>)";
  // Only the parameter's tag depends on the path: LinkedPName for the document and
  // LinkedParameterName for events. The other two names are nil on both because they were not put.
  EXPECT_EQ(MembersXml(links, XmlPath::document), start + "<LinkedPName>Region</LinkedPName></Link>");
  EXPECT_EQ(MembersXml(links, XmlPath::events), start + "<LinkedParameterName>Region</LinkedParameterName></Link>");
}

TEST(CrossTabStyle, SavesItsDefaults) {
  for (const XmlPath path : bothPaths) {
    // The whole text is compared, so a member added, dropped or moved fails here on either path.
    EXPECT_EQ(MembersXml(Create<IUnknown>(CLSID_CrossTabStyle), path),
              "<ColumnGrandTotalColor>0</ColumnGrandTotalColor><RowGrandTotalColor>0</RowGrandTotalColor>"
              "<RepeatRowLabels>false</RepeatRowLabels><SuppressColumnGrandTotals>false</SuppressColumnGrandTotals>"
              "<SuppressRowGrandTotals>false</SuppressRowGrandTotals><KeepColumnsTogether>false</KeepColumnsTogether>"
              "<SuppressEmptyColumns>false</SuppressEmptyColumns><SuppressEmptyRows>false</SuppressEmptyRows>"
              "<ShowCellMargins>false</ShowCellMargins><ShowGrid>false</ShowGrid>");
  }
}

}  // namespace
}  // namespace tavrin::test
