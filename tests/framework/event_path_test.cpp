/*
 * Checks the loading and saving of members through SAX-style events, which use names and an order
 * of their own. The handler is asked for an element's type, is given values by element name, and
 * is told when an element ends. The last test covers the tables that turn enumeration values into
 * tags and back.
 */
#include "framework/persistence/enum_tags.h"
#include "framework/sample_classes.h"

namespace tavrin::test {
namespace {

TEST(EventPath, HasItsOwnOrderAndNames) {
  EXPECT_EQ(
      MembersXml(NewSample(u"n"), XmlPath::events),
      R"(<Shade>Dark</Shade><Size>5</Size><Shown>true</Shown><Name>n</Name><Value VariantType="Nothing"/><Next/>)");
}

// A null name stands for the object itself. Unknown names give S_FALSE and container: "size"
// differs in case, "Visible" is the document's name for Shown, and "Sizes" merely begins like a
// known one.
TEST(EventPath, AnswersTheTypeOfEachElement) {
  const auto handler = As<IKVSAXEventHandler>(NewSample());
  using enum SAXValueType;
  const std::tuple<LPCOLESTR, HRESULT, SAXValueType> cases[] = {
      {nullptr, S_OK, object},       {u"Shade", S_OK, string},         {u"Size", S_OK, integer},
      {u"Shown", S_OK, boolean},     {u"Value", S_OK, variant},        {u"Next/Name", S_OK, object},
      {u"size", S_FALSE, container}, {u"Visible", S_FALSE, container}, {u"Sizes", S_FALSE, container},
  };
  for (const auto& [name, hr, expected] : cases) {
    // No case expects this starting value, so an output left unwritten would show.
    SAXValueType type = encipheredString;
    EXPECT_EQ(handler->GetElementValueType(name, nullptr, &type), hr) << ToUtf8(TextView(name));
    EXPECT_EQ(type, expected) << ToUtf8(TextView(name));
    EXPECT_EQ(handler->OnEndElement(name), hr);
  }
}

TEST(EventPath, RefusesAValueThatTheMemberDoesNotTake) {
  const auto sample = NewSample();
  const auto handler = As<IKVSAXEventHandler>(sample);
  EXPECT_EQ(handler->OnIntegerValue(u"Unknown", 1), E_UNEXPECTED);
  EXPECT_EQ(handler->OnUnsignedValue(u"Size", 1), E_UNEXPECTED);
  EXPECT_EQ(handler->OnDoubleValue(u"Size", 1), E_UNEXPECTED);
  EXPECT_EQ(handler->OnBoolValue(u"Name", VARIANT_TRUE), E_UNEXPECTED);
  // The refused values must leave the sample as it was.
  EXPECT_TRUE(AreEqual(sample, NewSample()));

  Ok(sample->put_Next(NewSample()));
  EXPECT_EQ(handler->OnObjectValue(u"Next", NewSamples()), E_NOINTERFACE);
  // Unlike the refusals above, an object of the wrong class also clears the member.
  EXPECT_FALSE(Read(sample, &ISample::get_Next));
  EXPECT_EQ(As<IKVSAXEventHandler>(NewSamples())->OnObjectValue(u"Sample", NewSamples()), E_NOINTERFACE);

  // 0x10002 is cut to its low 16 bits, 2, where the document path reports an overflow.
  Ok(handler->OnIntegerValue(u"Size", 0x10002));
  EXPECT_EQ(Read(sample, &ISample::get_Size), 2);
  Ok(handler->OnObjectValue(u"Value", NewSamples()));
  EXPECT_EQ(Read(sample, &ISample::get_Value).vt, VT_UNKNOWN);
}

// Members without an element keep their values here, so Name survives, while the document path
// resets it. A collection is emptied first: two items give way to the single null one.
TEST(EventPath, TheStartOfAnObjectEmptiesOnlyItsContainers) {
  const auto sample = NewSample(u"kept");
  Ok(LoadMembers(sample, "<Size>9</Size>", XmlPath::events));
  EXPECT_EQ(Read(sample, &ISample::get_Name), "kept");
  const auto samples = NewSamples({sample, sample});
  Ok(LoadMembers(samples, "<Sample/>", XmlPath::events));
  EXPECT_TRUE(AreEqual(samples, NewSamples({nullptr})));
}

// Tags are matched by case, so "table" is unknown. The table's own default, 255, then wins over
// the fallback of 7 passed in.
TEST(EnumTags, FallBackOnTheDefaultWhereThereIsOne) {
  static constexpr _xml_util::EnumTag tags[] = {{0, u"Standard"}, {3, u"Table"}, {255, u"None"}, {256, u"WithChart"}};
  constexpr _xml_util::CEnumXmlTag plain(tags, std::nullopt);
  constexpr _xml_util::CEnumXmlTag withDefault(tags, 255);

  EXPECT_EQ(plain.ValueToTag(4), nullptr);
  EXPECT_EQ(ToUtf8(BstrView(withDefault.ValueToTag(4))), "None");
  EXPECT_EQ(plain.TagToValue(u"table", 7), 7);
  EXPECT_EQ(withDefault.TagToValue(u"table", 7), 255);

  EXPECT_EQ(withDefault.ParseBitwiseEnumTags(u" Standard ,\tWithChart "), 256);
  // Table and WithChart give 3 | 256 = 259. The unknown word and the empty parts are skipped,
  // without adding the default, which applies when no tag is recognised.
  EXPECT_EQ(withDefault.ParseBitwiseEnumTags(u"Table,,what,WithChart,"), 259);
  EXPECT_EQ(withDefault.ParseBitwiseEnumTags(u"what"), 255);
  EXPECT_EQ(plain.ParseBitwiseEnumTags(u" "), 0);
}

}  // namespace
}  // namespace tavrin::test
