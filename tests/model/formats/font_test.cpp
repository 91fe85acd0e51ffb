/*
 * Tests the font object and the font color object that holds one: defaults that depend on the
 * user's language, the link between bold and weight, the 64-bit size and its XML form, and access
 * as a standard font by name. Puts keep bold and weight in step, but a load stores both as they
 * stand, so the way a value arrives matters. The font color creates its font at the start and does
 * not replace one that was taken away.
 */
#include "tavrin/platform/font.h"

#include "support/objects.h"
#include "support/scoped_variable.h"
#include "tavrin/model/formats/font_color.h"

namespace tavrin::test {
namespace {

CComPtr<IKVXFont> NewFont() { return Create<IKVXFont>(CLSID_Font); }
CComPtr<IKVXFontColor> NewFontColor() { return Create<IKVXFontColor>(CLSID_FontColor); }

// Bold is reduced to its truth, since the tests put values such as 1 that are not VARIANT_TRUE.
std::pair<bool, SHORT> BoldAndWeight(const CComPtr<IKVXFont>& font) {
  return {Read(font, &IKVXFont::get_Bold) != VARIANT_FALSE, Read(font, &IKVXFont::get_Weight)};
}

TEST(Font, IsJapaneseForAJapaneseUser) {
  // Must be set before the font is created, because the default name and charset depend on the
  // language.
  const ScopedVariable language("LC_ALL", "ja_JP.UTF-8");
  const auto font = NewFont();
  EXPECT_EQ(Read(font, &IKVXFont::get_Name), "\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF");
  EXPECT_EQ(Read(font, &IKVXFont::get_Charset), 128);
}

// A weight counts as bold from 700 on. Making a font bold raises 699 to 700 but leaves 900 alone,
// and making it plain lowers 700 and 900 to 400 but leaves 699 and -5 alone.
TEST(Font, LinksBoldAndWeight) {
  const struct {
    SHORT weight;
    bool boldByWeight;
    SHORT madeBold;
    SHORT madePlain;
  } cases[] = {{-5, false, 700, -5}, {699, false, 700, 699}, {700, true, 700, 400}, {900, true, 900, 400}};
  const auto font = NewFont();
  for (const auto& [weight, boldByWeight, madeBold, madePlain] : cases) {
    Ok(font->put_Weight(weight));
    EXPECT_EQ(BoldAndWeight(font), std::pair(boldByWeight, weight));
    Ok(font->put_Bold(1));
    EXPECT_EQ(BoldAndWeight(font), std::pair(true, madeBold));
    // Puts the row's weight back, since put_Bold may have raised it and the plain case must start
    // from the same value.
    Ok(font->put_Weight(weight));
    Ok(font->put_Bold(VARIANT_FALSE));
    EXPECT_EQ(BoldAndWeight(font), std::pair(false, madePlain));
  }
}

// The XML may hold a pair that the puts would never leave, here bold with a weight of 400. The
// clone comes out plain, as 400 implies, and so is not equal to its source.
TEST(Font, LoadsBoldAndWeightAtOddsAndItsCopyFollowsWeight) {
  for (const XmlPath path : bothPaths) {
    const auto font = NewFont();
    Ok(LoadMembers(font, "<Bold>true</Bold><Weight>400</Weight>", path));
    const auto clone = CloneOf(font);
    EXPECT_THAT(BoldAndWeight(font), testing::Pair(true, 400));
    EXPECT_THAT(BoldAndWeight(clone), testing::Pair(false, 400));
    EXPECT_FALSE(AreEqual(font, clone));
  }
}

// The low word is written as signed but has to be read back as unsigned: 0x2'8000'0000 is 2 and
// -2147483648. Added as signed numbers, these would give 0x1'8000'0000.
TEST(Font, CarriesItsSizeAsTwoSignedWords) {
  const std::pair<LONGLONG, const char*> cases[] = {
      {0x2'8000'0000, "<Size.Low>-2147483648</Size.Low><Size.High>2</Size.High>"},
      {0x1'0000'0000 + 100000, "<Size.Low>100000</Size.Low><Size.High>1</Size.High>"},
      {-10000, "<Size.Low>-10000</Size.Low><Size.High>-1</Size.High>"},
  };
  for (const auto& [size, xml] : cases) {
    const auto font = NewFont();
    Ok(font->put_Size({size}));
    // The second size has the default's low word, 100000, and differs only in the high word, so
    // the comparison must look at both.
    EXPECT_FALSE(AreEqual(font, NewFont()));
    EXPECT_EQ(Read(CloneOf(font), &IKVXFont::get_Size).int64, size);
    for (const XmlPath path : bothPaths) {
      EXPECT_THAT(MembersXml(font, path), testing::HasSubstr(xml));
      EXPECT_EQ(Read(Reloaded(font, {path}), &IKVXFont::get_Size).int64, size);
    }
  }
}

TEST(Font, IsAStandardFontToALateBoundClient) {
  const auto font = NewFont();
  const auto standard = As<IFontDisp>(font);
  // The standard interface and the font's own share one IDispatch, so a late-bound client sees the
  // standard font's names whichever it holds.
  EXPECT_EQ(static_cast<IDispatch*>(standard.get()), font.get());

  PutByName(standard, u"name", u"Serif");
  // The size is stored in ten-thousandths, so 12.5 is read back below as 125000.
  PutByName(standard, u"Size", 12.5);
  PutByName(standard, u"Weight", LONG{800});
  PutByName(standard, u"Charset", LONG{2});
  EXPECT_EQ(Read(font, &IKVXFont::get_Name), "Serif");
  EXPECT_EQ(Read(font, &IKVXFont::get_Size).int64, 125000);
  EXPECT_EQ(Read(font, &IKVXFont::get_Charset), 2);
  EXPECT_EQ(GetByName(standard, u"Bold").boolVal, VARIANT_TRUE);
  const CComVariant weight = GetByName(standard, u"Weight");
  EXPECT_EQ(weight.vt, VT_I2);
  EXPECT_EQ(weight.iVal, 800);

  // A name that belongs to the font's own interface is unknown here, because the names are those
  // of the standard font.
  EXPECT_EQ(InvokeByName(standard, u"ClassName", DISPATCH_PROPERTYGET, {}), DISP_E_UNKNOWNNAME);
  // These numbers are passed directly, without a lookup by name, and each is refused. Only 100
  // gives a different code.
  for (const DISPID member : {-1, 1, 9, 100, 1001, 1004}) {
    DISPPARAMS none = {};
    EXPECT_EQ(standard->Invoke(member, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, nullptr, nullptr, nullptr),
              member == 100 ? DISP_E_MEMBERNOTFOUND : E_NOTIMPL)
        << member;
  }
}

TEST(FontColor, StartsWithADefaultFont) {
  // Fixes the language, since a Japanese one would give another font name and charset.
  const ScopedVariable language("LC_ALL", "de_DE.UTF-8");
  for (const XmlPath path : bothPaths) {
    EXPECT_EQ(MembersXml(NewFontColor(), path),
              R"(<Color>0</Color><Font xsi:type="KorvelZorudur.Font"><Name>Sans</Name><Size.Low>100000</Size.Low>)"
              "<Size.High>0</Size.High><Bold>false</Bold><Italic>false</Italic><Underline>false</Underline>"
              "<Strikethrough>false</Strikethrough><Weight>400</Weight><Charset>1</Charset></Font>"
              "<ConditionFormulas/>");
  }
}

// A null font is a lasting state: the get does not create a new one, in contrast to the children
// that are made when first asked for.
TEST(FontColor, StaysWithoutAFontOnceItIsTakenAway) {
  const auto fontColor = NewFontColor();
  Ok(fontColor->put_Font(nullptr));
  ExpectSurvivesCloneAndXml(fontColor);
  EXPECT_FALSE(AreEqual(fontColor, NewFontColor()));
  EXPECT_FALSE(Read(fontColor, &IKVXFontColor::get_Font));
}

}  // namespace
}  // namespace tavrin::test
