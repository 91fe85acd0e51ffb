/*
 * Checks that deciphering undoes enciphering, that the text form stays fixed, that older forms can
 * still be read and that the key follows an environment variable.
 */
#include "framework/values/scrambler.h"

#include <gmock/gmock.h>

#include "support/scoped_variable.h"
#include "tavrin/platform/error_info.h"

namespace tavrin {
namespace {

using namespace std::string_view_literals;

TEST(Scrambler, EveryTextComesBack) {
  std::u16string everyUnit;
  // Counting down puts no low surrogate right after a high one, so all surrogates in this text are
  // unpaired.
  for (int unit = 0xFFFF; unit >= 0; --unit) everyUnit += static_cast<char16_t>(unit);
  const std::u16string_view texts[] = {
      u"", u"a", u"ab", u"pässwörd 密碼 \U0001F511", u"a\0b"sv, u"\xDC00\xD800\xD800\xDC00\xDC00\xD800", everyUnit};
  for (const std::u16string_view clear : texts) {
    const std::u16string enciphered = EncipherText(clear);
    EXPECT_EQ(DecipherText(enciphered), clear);
    EXPECT_THAT(enciphered, testing::Each(testing::AllOf(testing::Gt(u' '), testing::Le(u'~'))));
  }
}

TEST(Scrambler, KeepsItsTextForm) {
  // The exact text below depends on the key, so the variable is unset first.
  const test::ScopedVariable key("TAVRIN_CIPHER_KEY", nullptr);
  EXPECT_EQ(EncipherText(u""), u"");
  EXPECT_EQ(EncipherText(u"a").size(), 9U);
  EXPECT_EQ(EncipherText(u"abc").size(), 9U);
  // One to three bytes give 9 characters, and the fourth starts another group of four: 13.
  EXPECT_EQ(EncipherText(u"abcd"), u"#???ClX^i~???");
}

TEST(Scrambler, ReadsTheOlderForms) {
  const test::ScopedVariable key("TAVRIN_CIPHER_KEY", " ");  // The older variant then swaps upper and lower case.
  EXPECT_EQ(DecipherText(u"???BOSHB"), u"abc");
  EXPECT_EQ(DecipherText(u"ABC"), u"abc");
  EXPECT_EQ(DecipherText(u"AB C"), u"ab");
  EXPECT_EQ(DecipherText(u"#ABCD"), u"\3abcd");
}

TEST(Scrambler, TakesItsKeyFromTheEnvironment) {
  const std::u16string enciphered = EncipherText(u"secret");
  // Set after the first call, so that text was made under a different key.
  const test::ScopedVariable key("TAVRIN_CIPHER_KEY", "another key");
  EXPECT_NE(DecipherText(enciphered), u"secret");
  EXPECT_EQ(DecipherText(EncipherText(u"secret")), u"secret");
}

TEST(Scrambler, RefusesMoreBytesThanItCanCount) {
  // The euro sign takes three UTF-8 bytes: 5,592,405 of them make 16,777,215, and the "a" brings
  // the total to 2^24, one more than 24 bits can hold.
  EXPECT_THROW(EncipherText(std::u16string((1U << 24) / 3, u'\u20AC') + u'a'), ComError);
}

}  // namespace
}  // namespace tavrin
