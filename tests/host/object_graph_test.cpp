// Whole objects of the library: ids, content references, and files that try to build what may not be.

#include "host/scripted_objects.h"
#include "support/objects.h"
#include "tavrin/model/formats/border.h"
#include "tavrin/platform/nesting.h"

namespace tavrin::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

using Border = CComPtr<IKVXBorder>;

constexpr auto colourKey = kvBorderConditionFormulaTypeBorderColor;
constexpr auto shadowKey = kvBorderConditionFormulaTypeHasDropShadow;

Border BorderOfColour(OLE_COLOR colour) {
  Border border = Create<IKVXBorder>(CLSID_Border);
  Ok(border->put_BorderColor(colour));
  return border;
}

// Reading is not neutral here: the get creates the collection if the border has none yet. The same
// holds for a formula in the function below, so some tests call it just to give a border these
// children.
auto Formulas(const Border& border) { return Read(border, &IKVXBorder::get_ConditionFormulas); }

auto Formula(const Border& border, KvBorderConditionFormulaTypeEnum key) {
  return Read(Formulas(border), &IKVXBorderConditionFormulas::get_Formula, key);
}

std::size_t Occurrences(const std::string& text, std::string_view part) {
  std::size_t count = 0;
  // Moves on by one character, not by the length of the part, so overlapping occurrences would
  // count as well.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(ObjectGraph, BothPathsWriteOneTextAndKeepSharing) {
  const Border border = BorderOfColour(255);
  // The leading space, the "<" and the CR LF come back unchanged only if the writer escapes them
  // and the reader does not trim or normalise them.
  Ok(Formula(border, colourKey)->put_Text(CComBSTR(u" a < b\r\n")));
  // Puts one formula under two keys. The loaded border must again have a single object there,
  // which the pointer comparison at the end of the loop checks.
  Ok(Formulas(border)->put_Formula(shadowKey, Formula(border, colourKey)));
  Formula(border, kvBorderConditionFormulaTypeLeftLineStyle);  // Its text is null.

  // Runs through all combinations of the three lowest flag bits, and both writing paths must give
  // the same bytes for each.
  for (DWORD flags = 0; flags < 8; ++flags) {
    SCOPED_TRACE(flags);
    const std::string text = SavedXml(border, {XmlPath::events, flags});
    EXPECT_EQ(text, SavedXml(border, {XmlPath::document, flags}));
    EXPECT_THAT(text, StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KorvelZorudur.Border "
                                 "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                 "xsi:type=\"KorvelZorudur.Border\" version=\"2\">"));
    EXPECT_EQ(Occurrences(text, "version=\"2\""), flags & xmlTrackVersion ? 1U : 5U);
    // The single nil is the null text of the formula created last.
    EXPECT_EQ(Occurrences(text, "xsi:nil"), flags & xmlOmitNullValues ? 0U : 1U);
    // Text from the event path is loaded by both readers, so each reader is checked against the
    // same input whatever the flags were.
    for (const XmlPath path : bothPaths) {
      Border loaded;
      Ok(LoadXml(text, loaded, {path}));
      EXPECT_TRUE(AreEqual(border, loaded));
      EXPECT_EQ(Formula(loaded, colourKey).get(), Formula(loaded, shadowKey).get());
    }
  }
}

// Saves the borders as a list with content references, and loads them back.
std::vector<Border> ThroughContentReferences(const std::vector<Border>& borders, std::size_t expectedReferences) {
  // The borders are written one after another under the same element name, and the save is what
  // decides which of them become references. The target then collects the loaded objects in file
  // order, so the results line up with the input.
  const auto list = MakeObject<Source>([&](IKVSAXWriter& writer) {
    for (const Border& border : borders) Ok(writer.WriteObject(member, As<IKVXmlSerialize>(border), nullptr, 0));
    return S_OK;
  });
  const std::string text = SavedXml(list, {XmlPath::events, xmlContentReferences});
  EXPECT_EQ(Occurrences(text, "content-id"), expectedReferences);
  const auto target = MakeObject<Target>(SAXValueType::object);
  Ok(LoadXmlInto(text, target));
  std::vector<Border> loaded;
  for (const CComVariant& value : target->values) loaded.push_back(As<IKVXBorder>(value.punkVal));
  return loaded;
}

TEST(ContentReferences, EqualObjectsLoadAsCopiesAndSharedOnesAsOne) {
  const Border twice = BorderOfColour(1);
  const std::vector<Border> borders = {BorderOfColour(1), BorderOfColour(2), twice, twice};
  // Taken before the save, because a child created by a comparison would show up in this text
  // afterwards.
  const std::string before = SavedXml(twice, {XmlPath::document}) + SavedXml(borders[0], {XmlPath::document});

  const std::vector<Border> loaded = ThroughContentReferences(borders, 2);
  // No comparison has given the caller's objects their lazy children.
  EXPECT_EQ(SavedXml(twice, {XmlPath::document}) + SavedXml(borders[0], {XmlPath::document}), before);
  // Has to stop the test on a mismatch, since the lines below index loaded by the positions in
  // borders.
  ASSERT_EQ(loaded.size(), borders.size());
  for (std::size_t i = 0; i < loaded.size(); ++i) EXPECT_TRUE(AreEqual(loaded[i], borders[i])) << i;
  // Positions 0 and 2 were equal but separate objects and must stay separate. Positions 2 and 3
  // were one object and must load as one.
  EXPECT_NE(loaded[0].get(), loaded[2].get());
  EXPECT_EQ(loaded[2].get(), loaded[3].get());
}

TEST(ContentReferences, MayStandForAsManyObjectsAsASaveWrites) {
  std::vector<Border> borders(5000);
  // Assigns the border through the reference and then reads its formula, so that each border has
  // children which a reference must stand for too. The first border is written in full and the
  // other 4,999 refer to it. A limit on what references may build must not refuse a file that a
  // save has written.
  for (Border& border : borders) Formula(border = BorderOfColour(1), colourKey);
  EXPECT_EQ(ThroughContentReferences(borders, borders.size() - 1).size(), borders.size());
}

TEST(ContentReferences, AreNotUsedWhereACopyWouldLoseSomething) {
  const Border border = BorderOfColour(1);
  Formula(border, colourKey);
  const Border emptyText = BorderOfColour(1);
  Ok(Formula(emptyText, colourKey)->put_Text(CComBSTR(u"")));

  // Only one reference is expected for four similar borders. The clones share children with the
  // original, and a plain copy on loading would break that link. The last border differs in having
  // an empty text instead of a null one, which a copy would turn back into null.
  const std::vector<Border> loaded =
      ThroughContentReferences({border, CloneOf(border), CloneOf(border, VARIANT_FALSE), emptyText}, 1);
  // After loading, the deep clone has its own collection but still shares the formula in it, while
  // the shallow clone shares the collection itself.
  EXPECT_NE(Formulas(loaded[1]).get(), Formulas(loaded[0]).get());
  EXPECT_EQ(Formula(loaded[1], colourKey).get(), Formula(loaded[0], colourKey).get());
  EXPECT_EQ(Formulas(loaded[2]).get(), Formulas(loaded[0]).get());
  EXPECT_THAT(SavedXml(loaded[3], {}), HasSubstr("<Text/>"));
}

TEST(ContentReferences, TheContextKnowsACopyUnderItsOwnId) {
  const Border original = BorderOfColour(1);
  const Border equal = BorderOfColour(1);
  CComPtr<IXmlPersistContext> context;
  Ok(CreateXmlPersistContext(xmlContentReferences, context.Out()));
  // Nothing equal has been seen before, so the answer is 0. The call also makes the original
  // known, and the equal border in the next call gets the original's object id as its content id.
  EXPECT_EQ(Read(context, &IXmlPersistContext::GetContentId, original.get()), 0);
  EXPECT_EQ(Read(context, &IXmlPersistContext::GetContentId, equal.get()),
            Read(context, &IXmlPersistContext::GetObjectId, original.get()));

  Ok(CreateXmlPersistContext(0, context.Out()));
  // Only id 1 is in use now, so a search for id 2 finds nothing.
  Ok(context->RegisterLoadedObject(1, original));
  EXPECT_FALSE(Read(context, &IXmlPersistContext::FindObjectById, 2));
  // Looking up content id 1 makes a separate copy of the original and registers it under the next
  // id. The same search for 2 that failed before now finds that copy.
  const CComPtr<IUnknown> copy = Read(context, &IXmlPersistContext::FindObjectByContentId, 1);
  EXPECT_FALSE(IsSameObject(copy, original));
  EXPECT_TRUE(IsSameObject(copy, Read(context, &IXmlPersistContext::FindObjectById, 2)));
}

// A collection loads any object as a formula before it drops what is none, so these can nest without end.
std::string Collection(const std::string& element, const std::string& attributes, const std::string& content) {
  return "<" + element + " xsi:type='KorvelZorudur.BorderConditionFormulas' " + attributes + ">" + content + "</" +
         element + ">";
}

std::string Entry(const std::string& value) { return "<Formula><ID>BorderColor</ID>" + value + "</Formula>"; }

std::string Nested(unsigned objects) {
  std::string content;
  // Builds from the inside out. The loop starts at 1 because the root counts as an object:
  // Nested(1) is the bare root, and Nested(3) has two collections inside it.
  for (unsigned i = 1; i < objects; ++i) content = Entry(Collection("Value", "", content));
  return Collection("Root", "", content);
}

// Flat in the file, but each object holds the one before it, once or more.
std::string Chained(unsigned objects, unsigned times = 1) {
  const auto id = [](unsigned number) { return "id='" + std::to_string(number) + "'"; };
  std::string content;
  for (unsigned i = 1; i < objects; ++i) {
    std::string references;
    for (unsigned n = 0; n < times; ++n) references += Entry("<Value " + id(i - 1) + "/>");
    // Object i refers to object i - 1, so depth arises only through the references. Counted
    // without sharing, object i stands for 2^i - 1 objects when times is 2: the last one in
    // Chained(10, 2) for 511, but in Chained(40, 2) for about 550 billion.
    content += Entry(Collection("Value", id(i), references));
  }
  return Collection("Root", "", content);
}

TEST(ObjectGraph, RefusesWhatAFileMayNotBuild) {
  Ok(RegisterLibrariesForProcess());
  const auto holding = [](const std::string& value) {
    return Collection("Root", "", Entry(Collection("Value", "id='7'", Entry("\n" + value))));
  };
  // A null message marks a file that must load. The limits are tested in pairs, with the largest
  // depth allowed and one more, both for real nesting and for depth through references.
  const std::pair<std::string, const char*> cases[] = {
      {Nested(maxNestingDepth), nullptr},
      {Nested(maxNestingDepth + 1), "nest too deeply"},
      {Chained(maxNestingDepth), nullptr},
      {Chained(maxNestingDepth + 1), "nest too deeply"},
      {Chained(10, 2), nullptr},
      {Chained(40, 2), "stand for too many objects"},
      {holding("<Value id='7'/>"), R"(The id 7 names an object that is still being loaded. (element "Value", line 2))"},
      {holding(Collection("Value", "content-id='7'", "")),
       R"(The id 7 names an object that is still being loaded. (element "Value", line 2))"},
      {holding(Collection("Value", "content-id='8'", "")),
       R"(The content-id 8 names no object. (element "Value", line 2))"},
      {"<Root xsi:type='KorvelZorudur.ReportDocument'><Timestamp VariantType='Bogus'/></Root>",
       R"(The VariantType "Bogus" is not known. (element "Timestamp")"},
      {holding("<Value xsi:type='KorvelZorudur.Nonsense'/>"),
       R"(class "KorvelZorudur.Nonsense" is not known. (element "Value", line 2))"},
      {"<Root xsi:type='Border'/>", R"(class "Border" is not known. (element "Root", line 1))"},
      {"<Root/>", R"(no xsi:type. (element "Root")"},
      {"<Root xsi:type='KorvelZorudur.Border'><BorderColor>red</BorderColor></Root>", "BorderColor"},
  };
  for (const XmlPath path : bothPaths) {
    for (const auto& [text, refusal] : cases) {
      // Cut short because the nested and chained texts are very long.
      SCOPED_TRACE(text.substr(0, 300));
      CComPtr<IUnknown> loaded;
      EXPECT_EQ(FAILED(LoadXml(text, loaded, {path})), refusal != nullptr);
      // A refused file must not leave a partly built object with the caller.
      EXPECT_EQ(!loaded, refusal != nullptr);
      if (refusal) {
        EXPECT_THAT(LastErrorDescription(), HasSubstr(refusal));
      }
    }
    Border border;
    // The file itself is valid, but its root is a formula collection and not a border, so the load
    // fails on the requested interface.
    EXPECT_EQ(LoadXml(Nested(1), border, {path}), E_NOINTERFACE);
  }
}

}  // namespace
}  // namespace tavrin::test
