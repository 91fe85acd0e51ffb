// A report with drawings, graphics, a subreport, a cross-tab and charts on one section.

#include <vector>

#include "support/byte_data.h"
#include "support/objects.h"
#include "tavrin/model/objects/blob_field_object.h"
#include "tavrin/model/objects/box_object.h"
#include "tavrin/model/objects/chart/chart_object.h"
#include "tavrin/model/objects/chart/cross_tab_chart_definition.h"
#include "tavrin/model/objects/cross_tab_object.h"
#include "tavrin/model/objects/flash_object.h"
#include "tavrin/model/objects/line_object.h"
#include "tavrin/model/objects/map_object.h"
#include "tavrin/model/objects/olap_grid_object.h"
#include "tavrin/model/objects/picture_object.h"
#include "tavrin/model/objects/subreport_object.h"
#include "tavrin/model/structure/report_document.h"

namespace tavrin::test {
namespace {

using Document = CComPtr<IKVXReportDocument>;
using testing::HasSubstr;

template <class Interface>
CComPtr<Interface> Find(const Document& document, LPCOLESTR name) {
  const auto definition = Read(document, &IKVXReportDocument::get_ReportDefinition);
  return As<Interface>(Read(definition, &IKVXReportDefinition::FindObjectByName, CComBSTR(name)));
}

class MixedReport : public testing::Test {
 protected:
  // The section is hung into the report while still empty and filled afterwards. This works
  // because the collections keep the very objects added to them: what section_ and the returned
  // objects receive later is part of the report.
  MixedReport() {
    const auto area = Create<IKVXArea>(CLSID_Area);
    Ok(Read(area, &IKVXArea::get_Sections)->Add(section_));
    Ok(Read(Read(report, &IKVXReportDocument::get_ReportDefinition), &IKVXReportDefinition::get_Areas)->Add(area));
    AddDrawings();
    AddGraphics();
    AddSubreport();
    AddCrossTabWithItsChart();
    AddStyledChart();
    Add<IKVXChartObject>(CLSID_ChartObject, u"Untouched", "ChartObject");
    Add<IKVXMapObject>(CLSID_MapObject, u"Regions", "MapObject");
    Add<IKVXOlapGridObject>(CLSID_OlapGridObject, u"Cube", "OlapGridObject");
    Add<IKVXFlashObject>(CLSID_FlashObject, u"Banner", "FlashObject");
  }

  // A deep clone, and the report loaded back on each path, plain and under every flag.
  std::vector<std::pair<std::string, Document>> Copies() const {
    // Each entry pairs a copy with a label for the failure trace. The flags are set together, so a
    // failure under them does not tell which one caused it.
    std::vector<std::pair<std::string, Document>> copies = {{"clone", CloneOf(report)}};
    for (const XmlPath path : bothPaths) {
      const std::string way = path == XmlPath::document ? "document path" : "event path";
      copies.emplace_back(way, Reloaded(report, {path}));
      copies.emplace_back(way + " with flags",
                          Reloaded(report, {path, xmlOmitNullValues | xmlContentReferences | xmlTrackVersion}));
    }
    return copies;
  }

  const Document report = Create<IKVXReportDocument>(CLSID_ReportDocument);
  // The name of each object, and that of its class.
  std::vector<std::pair<LPCOLESTR, std::string>> classes;

 private:
  // The name is put before the object joins the section. The classes list stores the bare pointer
  // to the name, so callers must pass text that outlives the fixture, such as the literals used
  // here.
  template <class Interface>
  CComPtr<Interface> Add(REFCLSID classId, LPCOLESTR name, const std::string& className) {
    auto object = Create<Interface>(classId);
    Ok(object->put_Name(CComBSTR(name)));
    Ok(Read(section_, &IKVXSection::get_ReportObjects)->Add(object));
    classes.emplace_back(name, "KorvelZorudur." + className);
    return object;
  }

  void AddDrawings() {
    const auto line = Add<IKVXLineObject>(CLSID_LineObject, u"Rule", "LineObject");
    Ok(line->put_Right(9000));
    Ok(line->put_LineStyle(kvLineStyleDashed));
    const auto box = Add<IKVXBoxObject>(CLSID_BoxObject, u"Frame", "BoxObject");
    Ok(box->put_FillColor(0x00FF00));
    Ok(box->put_CornerEllipseWidth(120));
  }

  void AddGraphics() {
    const auto picture = Add<IKVXPictureObject>(CLSID_PictureObject, u"Logo", "PictureObject");
    Ok(picture->put_PictureType(kvPictureTypeBitmap));
    Ok(picture->put_PictureData(Bytes("Qk0A//4=")));
    const auto blob = Add<IKVXBlobFieldObject>(CLSID_BlobFieldObject, u"Photo", "BlobFieldObject");
    Ok(blob->put_DataSourceName(CComBSTR(u"{Staff.Photo}")));
    Ok(Read(blob, &IKVXBlobFieldObject::get_PictureFormat)->put_TopCropping(-30));
  }

  void AddSubreport() {
    const auto subreport = Add<IKVXSubreportObject>(CLSID_SubreportObject, u"Orders", "SubreportObject");
    for (const LPCOLESTR parameter : {u"Region", u"Year"}) {
      const auto link = Create<IKVXSubreportLink>(CLSID_SubreportLink);
      Ok(link->put_LinkedParameterName(CComBSTR(parameter)));
      Ok(Read(subreport, &IKVXSubreportObject::get_SubreportLinks)->Add(link));
    }
  }

  void AddCrossTabWithItsChart() {
    const auto crossTab = Add<IKVXCrossTabObject>(CLSID_CrossTabObject, u"Totals", "CrossTabObject");
    const auto format = Read(crossTab, &IKVXCrossTabObject::get_CrossTabFormat);
    Ok(Read(format, &IKVXCrossTabFormat::get_CrossTabStyle)->put_EnableShowGrid(VARIANT_TRUE));

    const auto definition = Create<IKVXCrossTabChartDefinition>(CLSID_CrossTabChartDefinition);
    // The definition points to the cross-tab by name, so this text repeats the one given to Add
    // above.
    Ok(definition->put_CrossTabObjectName(CComBSTR(u"Totals")));
    // Putting a definition takes the place of the one that a get would create, which gives this
    // chart the cross-tab class of definition that the test looks for in the XML.
    Ok(Add<IKVXChartObject>(CLSID_ChartObject, u"TotalsChart", "ChartObject")->put_ChartDefinition(definition));
  }

  void AddStyledChart() {
    const auto chart = Add<IKVXChartObject>(CLSID_ChartObject, u"Shares", "ChartObject");
    const auto definition = Read(chart, &IKVXChartObject::get_ChartDefinition);
    Ok(Read(definition, &IKVXChartDefinition::get_DataFields)->Add(Create<IKVXField>(CLSID_Field)));

    const auto style = Read(chart, &IKVXChartObject::get_ChartStyle);
    // No subtype is put, yet the test expects Subtype 30 in the XML, so that value follows from
    // the type or from a default.
    Ok(style->put_Type(kvChartStyleTypePie));
    Ok(As<IKVXChartStyleInternal>(style)->put_Template(Bytes("AQID")));
    const auto texts = Read(style, &IKVXChartStyle::get_TextOptions);
    Ok(texts->put_Title(CComBSTR(u"Market shares")));
    Ok(Read(texts, &IKVXChartTextOptions::get_TitleFont)->put_Color(255));
  }

  const CComPtr<IKVXSection> section_ = Create<IKVXSection>(CLSID_Section);
};

TEST_F(MixedReport, ClonesAndLoadsBackEqualWithEachObjectInItsOwnClass) {
  for (const auto& [way, copy] : Copies()) {
    SCOPED_TRACE(way);
    // Each copy is saved on the event path, whichever path it was loaded on, so one set of
    // expected texts fits them, including the tag LinkedParameterName that this path uses.
    EXPECT_THAT(SavedXml(copy, {XmlPath::events}),
                testing::AllOf(HasSubstr("<Bytes>Qk0A//4=</Bytes>"), HasSubstr(">Year</LinkedParameterName>"),
                               HasSubstr("<Type>Pie</Type><Subtype>30</Subtype>"), HasSubstr("<Bytes>AQID</Bytes>"),
                               HasSubstr("KorvelZorudur.CrossTabChartDefinition")));
    for (const auto& [name, className] : classes) {
      // Finding the object by name is not enough: one rebuilt as a more general class could still
      // be found, but it would report another class name.
      EXPECT_EQ(Read(Find<IKVXReportObject>(copy, name), &IKVXReportObject::get_ClassName), className);
    }
    // Equality is checked in both directions because the answer can depend on which side is asked,
    // as it does between a generic report object and a field.
    EXPECT_TRUE(AreEqual(report, copy) && AreEqual(copy, report));
  }
}

TEST_F(MixedReport, SharesNoChildWithADeepCloneAndNoticesAChangeInOne) {
  const std::pair<LPCOLESTR, std::vector<LPCOLESTR>> ways[] = {{u"Totals", {u"CrossTabFormat", u"CrossTabStyle"}},
                                                               {u"Shares", {u"ChartStyle", u"TextOptions"}},
                                                               {u"Orders", {u"SubreportLinks"}},
                                                               {u"Logo", {u"PictureData"}}};
  for (const auto& [name, steps] : ways) {
    // A fresh clone for each row keeps the change made in one row from explaining the inequality
    // in the next.
    const Document clone = CloneOf(report);
    auto child = Find<IDispatch>(clone, name);
    // Each step goes one property deeper, for Totals from the object to its format and then to its
    // style. The pointer takes its own reference to the child it is given.
    for (const LPCOLESTR step : steps) child = GetByName(child, step).pdispVal;
    Ok(LoadMembers(child, "", XmlPath::document));  // Resets every member.
    // Had the clone shared this child, the reset would have reached the report too and the two
    // would still be equal.
    EXPECT_FALSE(AreEqual(report, clone)) << ToUtf8(name);
  }
}

}  // namespace
}  // namespace tavrin::test
