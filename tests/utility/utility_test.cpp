#include <gmock/gmock.h>

#include <optional>
#include <sstream>
#include <utility>

#include "support/scoped_variable.h"
#include "tavrin/platform/text.h"
#include "utility/assertions.h"
#include "utility/number_parsing.h"
#include "utility/resources.h"
#include "utility/tracing.h"

namespace ZIRod500 {
namespace {

using tavrin::test::ScopedVariable;

SWCharString LookUp(const SResCollection& collection, DWORD id, LCID locale) {
  SResManager::Cookie cookie = {};
  SResManager::ThreadInitialize(locale, cookie);
  SWCharString text = u"(none)";
  collection.LoadString(id, text);
  SResManager::ThreadUninitialize(cookie);
  return text;
}

TEST(Resources, ComeInTheThreadsLanguageOrEnglish) {
  std::istringstream file("# note\n1 09 two words\r\n1 0C  d\u00E9j\u00E0\nbad line\n1 07 zwei\n2 07 nur");
  const SResCollection collection(file);
  EXPECT_EQ(LookUp(collection, 1, 0x0C0C), u"d\u00E9j\u00E0");
  EXPECT_EQ(LookUp(collection, 2, 0x040C), u"(none)");
  EXPECT_EQ(LookUp(collection, 1, 0x0411), u"two words");

  const ScopedVariable language("LC_ALL", "de_DE");
  SWCharString text;
  EXPECT_TRUE(collection.LoadString(1, text));
  EXPECT_EQ(text, u"zwei");
}

TEST(Resources, StandBesideTheLibraries) {
  const SWCharString folder = tavrin::ToUtf16(TAVRIN_LIBRARY_FOLDER);
  const CSmartRefCountPtr<SResCollection> collection = SResManager::GetCollection(u"tavrin", folder, nullptr);
  ASSERT_TRUE(collection);
  EXPECT_EQ(LookUp(*collection, 65536, 0x0407), u"Wahr");
  EXPECT_FALSE(SResManager::GetCollection(u"missing", folder, nullptr));
}

TEST(Resources, FillInArgumentsOnce) {
  const SWCharString text = SResString(u"%2 - %1, %3 at 5%", u'%') << u"%2" << u"b";
  EXPECT_EQ(text, u"b - %2, %3 at 5%");
}

template <class Number>
std::optional<Number> Read(std::u16string_view text, LCID locale = 0) {
  Number value = 0;
  const bool read =
      locale ? SStringConvByLocale::FromString(text, locale, value) : NeutralString::ToNumber(text, value);
  return read ? std::optional(value) : std::nullopt;
}

TEST(Numbers, AreReadByNeutralRules) {
  EXPECT_EQ(Read<LONG>(u" -2147483648\n"), INT32_MIN);
  EXPECT_EQ(Read<ULONG>(u"+4294967295"), UINT32_MAX);
  EXPECT_EQ(Read<double>(u"-1.5e3"), -1500);
  for (LPCOLESTR text : {u"", u" ", u"+-1", u"1.5", u"1,000", u"12a", u"2147483648"}) EXPECT_FALSE(Read<LONG>(text));
  for (LPCOLESTR text : {u"nan", u"inf", u"1e999", u"1,5"}) EXPECT_FALSE(Read<double>(text));
  EXPECT_FALSE(Read<ULONG>(u"-1"));
}

TEST(Numbers, AreReadByALocalesRules) {
  EXPECT_EQ(Read<double>(u"1,234.5", 0x0809), 1234.5);
  EXPECT_EQ(Read<double>(u"1.234,5", 0x0407), 1234.5);
  EXPECT_EQ(Read<LONG>(u" 1\u202F234 ", 0x040C), 1234);
  EXPECT_FALSE(Read<double>(u"1,234.5", 0x0407));
  EXPECT_FALSE(Read<double>(u"1.5", 0x040C));
}

TEST(Diagnostics, AreSilentUntilSwitchedOn) {
  const auto report = [](bool on) {
    const ScopedVariable assertions("TAVRIN_ASSERTIONS", on ? "1" : "0");
    const bool wasOff = std::exchange(g_traceIsOff, !on);
    testing::internal::CaptureStderr();
    tavrin::RaiseAssertion("p != NULL");
    tavrin::Trace("note\n", {"file.cpp", 7});
    g_traceIsOff = wasOff;
    return testing::internal::GetCapturedStderr();
  };
  EXPECT_EQ(report(false), "");
  EXPECT_THAT(report(true), testing::MatchesRegex(".*/utility_test.cpp:[0-9]+: assertion failed: p != NULL\n"
                                                  "file.cpp:7: note\n"));
}

}  // namespace
}  // namespace ZIRod500
