/*
 * Covers the border object: the XML of its defaults, how its flags are stored and copied, when its
 * condition formulas come into being, and its use by name through IDispatch. The formula
 * collection is the delicate part, because a get or a comparison creates it, which in turn changes
 * what a shallow clone shares. Tests that depend on this must therefore keep the order of their
 * calls.
 */
#include "tavrin/model/formats/border.h"

#include "support/objects.h"

namespace tavrin::test {
namespace {

CComPtr<IKVXBorder> NewBorder() { return Create<IKVXBorder>(CLSID_Border); }

TEST(Border, SavesItsDefaults) {
  for (const XmlPath path : bothPaths) {
    EXPECT_EQ(MembersXml(NewBorder(), path),
              "<LeftLineStyle>NoLine</LeftLineStyle><RightLineStyle>NoLine</RightLineStyle>"
              "<TopLineStyle>NoLine</TopLineStyle><BottomLineStyle>NoLine</BottomLineStyle>"
              "<HasDropShadow>false</HasDropShadow><BackColor>-1</BackColor><BorderColor>0</BorderColor>"
              "<TightHorizontal>false</TightHorizontal><ConditionFormulas/>");
  }
}

// 2 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE. The border returns it as put while the clone
// holds -1, and the two still count as equal, so flags are compared by truth and not by number.
TEST(Border, KeepsAFlagAsPutButCopiesItsTruth) {
  const auto border = NewBorder();
  Ok(border->put_HasDropShadow(2));
  const auto clone = CloneOf(border);
  EXPECT_EQ(Read(border, &IKVXBorder::get_HasDropShadow), 2);
  EXPECT_EQ(Read(clone, &IKVXBorder::get_HasDropShadow), VARIANT_TRUE);
  EXPECT_TRUE(AreEqual(border, clone));
}

TEST(Border, WritesAnEmptyFormulaCollectionAsNull) {
  const auto border = NewBorder();
  // The result is dropped on purpose: the get is made because it creates the collection.
  Read(border, &IKVXBorder::get_ConditionFormulas);
  for (const XmlPath path : bothPaths) EXPECT_THAT(MembersXml(border, path), testing::EndsWith("<ConditionFormulas/>"));
}

// A comparison reads children through the gets, so it gives both objects the lazy ones that they lacked. A shallow
// clone shares only the children that its source already holds.
TEST(Border, AComparisonCreatesTheLazyChildrenOfBothObjects) {
  // The clone must be taken before either get. Once the source has been asked, it holds a
  // collection, and the clone would share it in any case.
  const auto sharesFormulas = [](const CComPtr<IKVXBorder>& border) {
    const auto clone = CloneOf(border, VARIANT_FALSE);
    return Read(clone, &IKVXBorder::get_ConditionFormulas) == Read(border, &IKVXBorder::get_ConditionFormulas);
  };
  // A border that nobody has asked yet has no collection to share, so the two gets make two
  // different ones.
  EXPECT_FALSE(sharesFormulas(Create<IKVXBorder>(CLSID_Border)));

  const auto a = Create<IKVXBorder>(CLSID_Border);
  const auto b = Create<IKVXBorder>(CLSID_Border);
  EXPECT_TRUE(AreEqual(a, b));
  EXPECT_TRUE(sharesFormulas(a));
  EXPECT_TRUE(sharesFormulas(b));
}

TEST(Border, IsMadeByProgIdSetLateBoundAndSurvivesEveryContextFlag) {
  // Must come before the lookup of the ProgID, which relies on the registration.
  Ok(RegisterLibrariesForProcess());
  CLSID classId = {};
  Ok(CLSIDFromProgID(u"KorvelZorudur.Border", &classId));
  const auto border = Create<IKVXBorder>(classId);
  // The name is in lower case and the value is text, so this tests that names ignore case and that
  // "3" is converted to the number of kvLineStyleDashed.
  PutByName(border, u"toplinestyle", u"3");
  const CComVariant formulas = GetByName(border, u"ConditionFormulas");
  const CComVariant formula = GetByName(formulas.pdispVal, u"Formula", {LONG{kvBorderConditionFormulaTypeBorderColor}});
  PutByName(formula.pdispVal, u"Text", u"if {Sales} < 0 then red");

  EXPECT_EQ(Read(border, &IKVXBorder::get_TopLineStyle), kvLineStyleDashed);
  EXPECT_FALSE(AreEqual(border, NewBorder()));
  EXPECT_EQ(GetByName(border, u"Equals", {GetByName(border, u"Clone")}).boolVal, VARIANT_TRUE);
  for (const XmlPath path : bothPaths) {
    // Counts through the numbers from 0 to the three flags combined, which takes in each
    // combination of them.
    for (DWORD flags = 0; flags <= (xmlOmitNullValues | xmlContentReferences | xmlTrackVersion); ++flags) {
      EXPECT_TRUE(AreEqual(border, Reloaded(border, {path, flags}))) << SavedXml(border, {path, flags});
    }
  }
}

}  // namespace
}  // namespace tavrin::test
