// Each allocation of a step fails in turn, alone and with all that follow it.

#include <filesystem>
#include <set>

#include "memory/failing_allocator.h"
#include "support/catalogue.h"
#include "support/small_report.h"
#include "tavrin/framework/object.h"
#include "tavrin/platform/module.h"
#include "tavrin/siblings/property_bag.h"

namespace tavrin::test {
namespace {

constexpr DWORD allFlags = xmlOmitNullValues | xmlContentReferences | xmlTrackVersion;

template <class Interface>
std::string Shown(const CComPtr<Interface>& object) {
  return SavedXml(object, {});
}
std::string Shown(const std::string& text) { return text; }
std::string Shown(bool flag) { return flag ? "true" : "false"; }

// Runs `step` on what `prepare` gives. It must end in E_OUTOFMEMORY, or in the result that it has with enough memory,
// and leave nothing allocated.
template <class Prepare, class Step>
void FailEachAllocation(const std::string& name, Prepare prepare, Step step) {
  const std::string expected = Shown(step(prepare()));  // This also builds whatever a process builds once.
  for (const std::size_t count : {std::size_t{1}, SIZE_MAX}) {
    std::size_t first = 0;
    do {
      const std::ptrdiff_t blocks = LiveBlocks();
      try {
        const auto input = prepare();
        const auto result = [&] {
          const FailingAllocations failing(first, count);
          return step(input);
        }();
        ASSERT_EQ(Shown(result), expected) << name << ", allocation " << first;
      } catch (const FailedCall& failure) {
        ASSERT_EQ(failure.result, E_OUTOFMEMORY) << name << ", allocation " << first << ": " << LastErrorDescription();
      }
      SetErrorInfo(0, nullptr);
      ASSERT_EQ(LiveBlocks(), blocks) << name << " leaks, allocation " << first;
      ++first;
    } while (AnAllocationFailed());
  }
}

template <class Step>
void FailEachAllocation(const std::string& name, Step step) {
  FailEachAllocation(
      name, [] { return 0; }, [&](int) { return step(); });
}

CComPtr<IUnknown> Loaded(const std::string& text, XmlOptions options) {
  CComPtr<IUnknown> object;
  Must(LoadXml(text, object, options));
  return object;
}

CComPtr<IKVXObject> Cloned(IKVXObject* object) {
  CComPtr<IKVXObject> clone;
  Must(object->Clone(VARIANT_TRUE, clone.Out()));
  return clone;
}

bool Compared(const std::pair<CComPtr<IKVXObject>, CComPtr<IKVXObject>>& both) {
  VARIANT_BOOL equal = VARIANT_FALSE;
  Must(both.first->Equals(both.second, &equal));
  return equal != VARIANT_FALSE;
}

void FailEachAllocationInTheLifeOf(IUnknown* object) {
  if (const CComQIPtr<IKVXObject> source(object); source) {
    FailEachAllocation("clone", [&] { return Cloned(source); });
    // A comparison creates lazy children, so each needs new objects.
    FailEachAllocation(
        "compare", [&] { return std::pair(Cloned(source), Cloned(source)); }, Compared);
  }
  for (const XmlPath path : bothPaths) {
    const XmlOptions options = {path, allFlags};
    const std::string way = path == XmlPath::events ? " by events" : " by a document";
    FailEachAllocation("save" + way, [&] {
      std::string saved;
      Must(SaveXml(object, saved, options));
      return saved;
    });
    FailEachAllocation("load" + way, [&, saved = SavedXml(object, options)] { return Loaded(saved, options); });
  }
}

// An empty path would have the host look for the libraries in the working folder.
TEST(OutOfMemory, GivesNoEmptyModulePath) {
  FailEachAllocation("path", [] {
    std::string path;
    Must(Guard([&] { path = ToUtf8(ModulePath(nullptr)); }));
    return path;
  });
}

// A put copies the new value before it lets go of the old one.
TEST(OutOfMemory, APutThatCannotCopyKeepsTheOldValue) {
  const auto property = Create<IKVXProperty>(CLSID_Property);
  Ok(property->put_Name(CComBSTR(u"old")));
  Ok(property->put_Value(CComVariant(u"old")));
  const CComBSTR name(u"new");
  const CComVariant value(u"new");
  {
    const FailingAllocations failing(0, SIZE_MAX);
    EXPECT_EQ(property->put_Name(name), E_OUTOFMEMORY);
    EXPECT_EQ(property->put_Value(value), E_OUTOFMEMORY);
  }
  SetErrorInfo(0, nullptr);
  EXPECT_EQ(Read(property, &IKVXProperty::get_Name), "old");
  const CComVariant kept = Read(property, &IKVXProperty::get_Value);
  ASSERT_EQ(kept.vt, VT_BSTR);
  EXPECT_EQ(ToUtf8(BstrView(kept.bstrVal)), "old");
}

TEST(OutOfMemory, WhileAReportIsBuiltAndEditedByNames) {
  FailEachAllocation("build", BuildSmallReport);
  FailEachAllocation("edit", BuildSmallReport, [](const auto& report) {
    EditByNames(report);
    return report;
  });
}

TEST(OutOfMemory, WhileAReportIsClonedComparedSavedAndLoaded) {
  const auto report = BuildSmallReport();
  ASSERT_THAT(SavedXml(report, {XmlPath::events, allFlags}), testing::HasSubstr("content-id"));
  FailEachAllocationInTheLifeOf(report);
}

// The fuzzers' seeds that are property bags hold a filled object of each class.
TEST(OutOfMemory, WhileAnObjectOfEachClassIsClonedComparedSavedAndLoaded) {
  std::set<std::string> missing;
  for (const ClassType& type : AllClasses()) missing.insert(type.name);
  for (const auto& file : std::filesystem::directory_iterator(FUZZ_SEEDS)) {
    CComPtr<IUnknown> seed;
    Ok(LoadXmlFile(file, seed));
    const CComQIPtr<IKVXPropertyBag> bag(seed);
    for (LONG i = 0; bag && i < Read(bag, &IKVXPropertyBag::get_Count); ++i) {
      const auto property = Read(bag, &IKVXPropertyBag::get_Item, CComVariant(i));
      const std::string name = *Read(property, &IKVXProperty::get_Name);
      SCOPED_TRACE(name);
      missing.erase(name);
      FailEachAllocationInTheLifeOf(Read(property, &IKVXProperty::get_Value).punkVal);
    }
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace tavrin::test
