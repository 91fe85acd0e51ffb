// The only test of its program, so that the threads also race for everything that a process does once.

#include <future>
#include <latch>

#include "support/objects.h"
#include "support/small_report.h"

namespace tavrin::test {
namespace {

std::string WorkOnAReport(DWORD flags) {
  const auto report = BuildSmallReport();
  EditByNames(report);
  const auto clone = CloneOf(report);
  EXPECT_TRUE(AreEqual(report, clone));
  for (const XmlPath path : bothPaths) {
    EXPECT_TRUE(AreEqual(report, Reloaded(clone, {path, flags})));
    EXPECT_EQ(LoadMembers(CloneOf(report), "<MajorVersion>none</MajorVersion>", path), DISP_E_TYPEMISMATCH);
    EXPECT_THAT(LastErrorDescription(), testing::HasSubstr("MajorVersion"));
  }
  return SavedXml(report, {});
}

TEST(Threads, EightWorkOnObjectsOfTheirOwn) {
  constexpr int threads = 8;
  std::latch start(threads);
  std::vector<std::future<std::string>> texts;
  for (DWORD flags = 0; flags < threads; ++flags) {
    texts.push_back(std::async(std::launch::async, [&start, flags] {
      start.arrive_and_wait();
      std::string text;
      for (int round = 0; round < 10; ++round) text = WorkOnAReport(flags);
      return text;
    }));
  }
  for (const auto& text : texts) text.wait();
  for (auto& text : texts) EXPECT_EQ(text.get(), WorkOnAReport(0));
}

}  // namespace
}  // namespace tavrin::test
