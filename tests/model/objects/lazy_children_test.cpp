/*
 * Makes the creation of one child class fail at a time and checks how the getter that builds that
 * child on first use reports it. A helper creates the holder, blocks the child class for the
 * length of an inner scope, calls the getter and reads the error description, then calls the
 * getter again once the scope has ended. The holder has to exist before the block starts. A last
 * test blocks the border behind a box's fill colour and line style.
 */
#include "support/missing_class.h"
#include "tavrin/model/objects/box_object.h"
#include "tavrin/model/objects/chart/chart_object.h"
#include "tavrin/model/objects/cross_tab_object.h"
#include "tavrin/model/objects/picture_object.h"
#include "tavrin/model/objects/subreport_object.h"
#include "tavrin/platform/error_text.h"

namespace tavrin::test {
namespace {

// `name` ends the description of the failure; without one there is no error information.
template <class Holder, class Child>
void ExpectFailedGet(REFCLSID holderId, HRESULT (Holder::*get)(Child**), REFCLSID childId, const std::string& name) {
  SCOPED_TRACE(ToUtf8(GuidText(childId)));
  const auto holder = Create<Holder>(holderId);
  {
    const MissingClass missing(childId);
    // Error information belongs to the thread and outlives a call, so an old description could
    // otherwise pass for one from this getter.
    SetErrorInfo(0, nullptr);
    CComPtr<Child> child;
    EXPECT_EQ((*holder.*get)(child.Out()), REGDB_E_CLASSNOTREG);
    const std::string description = LastErrorDescription();
    EXPECT_TRUE(name.empty() ? description.empty() : description.ends_with(" - " + name)) << description;
  }
  // The class can be created again here, so a failed get must leave the holder able to try anew.
  EXPECT_TRUE(Read(holder, get));
}

TEST(LazyChildren, ThatCannotBeCreatedFailTheGetUnderTheirOwnNameOrNone) {
  ExpectFailedGet(CLSID_PictureObject, &IKVXPictureObject::get_PictureFormat, CLSID_PictureFormat, "");
  ExpectFailedGet(CLSID_PictureObject, &IKVXPictureObject::get_GraphicLocationFormula, CLSID_ConditionFormula, "");
  ExpectFailedGet(CLSID_SubreportObject, &IKVXSubreportObject::get_SubreportLinks, CLSID_SubreportLinks,
                  "SubreportLinks");
  ExpectFailedGet(CLSID_CrossTabObject, &IKVXCrossTabObject::get_CrossTabFormat, CLSID_CrossTabFormat,
                  "CrossTabFormat");
  ExpectFailedGet(CLSID_CrossTabFormat, &IKVXCrossTabFormat::get_CrossTabStyle, CLSID_CrossTabStyle, "CrossTabStyle");
  ExpectFailedGet(CLSID_ChartObject, &IKVXChartObject::get_ChartDefinition, CLSID_ChartDefinition, "ChartDefinition");
  ExpectFailedGet(CLSID_ChartObject, &IKVXChartObject::get_ChartStyle, CLSID_ChartStyle, "ChartStyle");
  // Both collections are of the same class, and the error names the class, not the property.
  ExpectFailedGet(CLSID_ChartDefinition, &IKVXChartDefinition::get_ConditionFields, CLSID_Fields, "Fields");
  ExpectFailedGet(CLSID_ChartDefinition, &IKVXChartDefinition::get_DataFields, CLSID_Fields, "Fields");
  ExpectFailedGet(CLSID_ChartTextOptions, &IKVXChartTextOptions::get_TitleFont, CLSID_FontColor, "FontColor");
}

TEST(LazyChildren, ABorderThatCannotBeCreatedFailsWhatADrawingKeepsInIt) {
  const auto box = Create<IKVXBoxObject>(CLSID_BoxObject);
  const MissingClass missing(CLSID_Border);
  OLE_COLOR color = 0;
  EXPECT_EQ(box->get_FillColor(&color), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(box->put_LineStyle(kvLineStyleSingle), REGDB_E_CLASSNOTREG);
}

}  // namespace
}  // namespace tavrin::test
