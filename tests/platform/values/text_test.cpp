/*
 * These tests pin down the text conversions, case rules, GUID texts, system messages, default
 * language and default font that the platform layer offers under Windows names. Most of them go
 * through both the string helpers and the raw calls, since the raw calls also report sizes and
 * failures. Each test stands alone, and the one that changes environment variables does so through
 * scoped objects.
 */
#include "tavrin/platform/text.h"

#include <gtest/gtest.h>

#include "support/scoped_variable.h"
#include "tavrin/platform/system.h"

namespace tavrin {
namespace {

using namespace std::string_view_literals;

TEST(Text, GoesBetweenUtf8AndUtf16) {
  // The characters sit on both sides of each UTF-8 length limit: U+007F takes one byte, U+0080
  // two, U+0800 three and U+10000 four, or a surrogate pair in UTF-16. The sv suffix keeps the
  // zero after the a.
  const auto narrow = "a\0\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"sv;
  const auto wide = u"a\0\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"sv;
  EXPECT_EQ(ToUtf16(narrow), wide);
  EXPECT_EQ(ToUtf8(wide), narrow);
  EXPECT_EQ(ToUtf8({}), "");

  OLECHAR buffer[3];
  // A length of -1 makes the terminator count, so two characters need three units. The next call
  // needs five (a, b, a surrogate pair and the terminator) and gets 0.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "\u00E9t", -1, buffer, 3), 3);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "ab\U00010000", -1, buffer, 3), 0);
}

TEST(Text, ReplacesOrRefusesWhatIsIllFormed) {
  // In order: a lone continuation byte, a cut sequence, an overlong form, an encoded surrogate and
  // a value above U+10FFFF. Each whole sequence becomes one U+FFFD, not one per byte.
  for (const char* bytes : {"\x80", "\xE2\x82", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_EQ(ToUtf16(std::string(bytes) + "z"), u"\uFFFDz");
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, -1, nullptr, 0), 0);
  }
  // A low surrogate before a high one is no pair, so both are replaced singly.
  EXPECT_EQ(ToUtf8(u"\xDC00\xD800z\xD800"), "\uFFFD\uFFFDz\uFFFD");
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, u"\xD800", 1, nullptr, 0, nullptr, nullptr), 0);
}

TEST(Text, IgnoresCaseBeyondAscii) {
  EXPECT_TRUE(EqualsIgnoringCase(u"Äpfel Ωμέγα Жук", u"äPFEL ωΜΈΓΑ жУК"));
  EXPECT_FALSE(EqualsIgnoringCase(u"ä", u"a"));
  EXPECT_FALSE(EqualsIgnoringCase(u"ı", u"I"));
  // These two differ by 0x20, as ASCII letters of different case do, so folding by that bit alone
  // would wrongly match them.
  EXPECT_FALSE(EqualsIgnoringCase(u"[", u"{"));
  EXPECT_EQ(ToUpperCase(u"grüß"), u"GRÜß");
  // Ignoring case, a comes before b; by code unit, 0x61 comes after 0x42.
  EXPECT_EQ(CompareStringOrdinal(u"a", -1, u"B", -1, TRUE), CSTR_LESS_THAN);
  EXPECT_EQ(CompareStringOrdinal(u"a", -1, u"B", -1, FALSE), CSTR_GREATER_THAN);
  EXPECT_EQ(CompareStringOrdinal(u"ab", 1, u"AB", -1, TRUE), CSTR_LESS_THAN);
}

TEST(Text, WritesAndReadsGuids) {
  GUID guid = {};
  EXPECT_EQ(CLSIDFromString(u"{0cf2b120-047d-101b-8e65-08002b2bd119}", &guid), S_OK);
  EXPECT_EQ(GuidText(guid), u"{0CF2B120-047D-101B-8E65-08002B2BD119}");
  // The text has 38 characters and needs a 39th unit for its terminator.
  OLECHAR tooShort[38];
  EXPECT_EQ(StringFromGUID2(guid, tooShort, 38), 0);
  EXPECT_EQ(CLSIDFromString(u"0CF2B120-047D-101B-8E65-08002B2BD119", &guid), CO_E_CLASSSTRING);
  EXPECT_EQ(IIDFromString(u"{0CF2B120-047D-101B-8E65-08002B2BD11G}", &guid), E_INVALIDARG);
}

TEST(System, HasMessageTexts) {
  const auto format = [](DWORD flags, HRESULT code, void* buffer, DWORD capacity) {
    flags |= FORMAT_MESSAGE_FROM_SYSTEM;
    return FormatMessageW(flags, nullptr, code, 0x400, static_cast<LPOLESTR>(buffer), capacity, nullptr);
  };
  // With the allocating flag the buffer argument is the address of this pointer. The 15 letters
  // and spaces plus CR and LF make 17; the later calls reuse the memory and show that capacity
  // must also cover the terminator.
  LPOLESTR allocated = nullptr;
  ASSERT_EQ(format(FORMAT_MESSAGE_ALLOCATE_BUFFER, E_POINTER, &allocated, 0), 17U);
  EXPECT_EQ(allocated, u"Invalid pointer\r\n"sv);
  EXPECT_EQ(format(0, E_POINTER, allocated, 18), 17U);
  EXPECT_EQ(format(0, E_POINTER, allocated, 17), 0U);
  EXPECT_EQ(format(0, 0x80040201_hr, allocated, 18), 0U);
  LocalFree(allocated);
}

TEST(System, TakesTheLanguageFromTheEnvironment) {
  // LC_ALL goes before LANG, but an empty value counts as unset. C hides LANG and yields 0x0409,
  // and so does kok_IN, which must not be read as ko.
  const struct {
    const char* all;
    const char* lang;
    LANGID expected;
  } cases[] = {
      {nullptr, "ja_JP.UTF-8", 0x0411}, {"", "en_GB", 0x0809},       {"de_AT@euro", "ja_JP", 0x0407},
      {"C", "ja_JP", 0x0409},           {nullptr, "kok_IN", 0x0409}, {nullptr, nullptr, 0x0409},
  };
  const test::ScopedVariable messages("LC_MESSAGES", nullptr);
  for (const auto& row : cases) {
    const test::ScopedVariable all("LC_ALL", row.all);
    const test::ScopedVariable lang("LANG", row.lang);
    EXPECT_EQ(GetUserDefaultLangID(), row.expected);
  }
}

TEST(System, DescribesTheDefaultFont) {
  LOGFONTW font = {};
  // The size is five 4-byte numbers, eight single bytes and 32 two-byte characters: 20 + 8 + 64 =
  // 92.
  EXPECT_EQ(GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font), 92);
  EXPECT_EQ(font.lfFaceName, u"Sans"sv);
  EXPECT_EQ(GetObjectW(GetStockObject(0), sizeof font, &font), 0);
}

}  // namespace
}  // namespace tavrin
