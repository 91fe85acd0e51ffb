// Times the six operations on a large report. The yardstick is the time that Expat, with empty handlers, takes to parse
// the report's saved text, so that the figures say much the same on any machine.

#include <benchmark/benchmark.h>
#include <expat.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "tavrin/host/objects.h"
#include "tavrin/host/xml.h"
#include "tavrin/model/objects/field_object.h"
#include "tavrin/model/structure/report_document.h"

using namespace tavrin;

namespace {

// The operations are held against the yardstick at this size, and the memory figure is taken at it
// too. The two sizes below are ten times apart and serve the growth figure.
constexpr int fieldCount = 10'000;
constexpr int fewFields = 4'000;
constexpr int manyFields = 40'000;

CComPtr<IKVXFieldObject> BuildField(int number) {
  const std::u16string digits = ToUtf16(std::to_string(number));
  auto field = New<IKVXFieldObject>(CLSID_FieldObject);
  Check(field->put_Name(CComBSTR(u"Field" + digits)));
  Check(field->put_DataSource(CComBSTR(u"{Orders.Column" + digits + u"}")));
  // The last two digits of the number place the field in a ten by ten grid, so the hundred fields
  // of a section do not overlap in position. Field 57 gets Left 7 * 1440 = 10080 and Top 5 * 200 =
  // 1000.
  Check(field->put_Left(number % 10 * 1440));
  Check(field->put_Top(number / 10 % 10 * 200));
  Check(ChildOf(field, &IKVXFieldObject::get_Border)->put_BottomLineStyle(kvLineStyleSingle));

  const auto format = ChildOf(field, &IKVXFieldObject::get_Format);
  Check(format->put_HorizontalAlignment(kvAlignmentRight));
  // One field in ten carries a formula. It is changed in place and not put back, so the text
  // counts only because get_Formula hands out the object that the format holds.
  if (number % 10 == 0) {
    CComPtr<IKVXConditionFormula> formula;
    Check(ChildOf(format, &IKVXObjectFormat::get_ConditionFormulas)
              ->get_Formula(kvObjectFormatConditionFormulaTypeEnableSuppress, formula.Out()));
    Check(formula->put_Text(CComBSTR(u"CurrentFieldValue < " + digits)));
  }

  const auto fieldFormat = ChildOf(field, &IKVXFieldObject::get_FieldFormat);
  Check(ChildOf(fieldFormat, &IKVXFieldFormat::get_CommonFormat)->put_EnableSystemDefault(VARIANT_FALSE));
  Check(ChildOf(fieldFormat, &IKVXFieldFormat::get_NumericFormat)->put_NDecimalPlaces(number % 4));

  // A new object for each field, with a colour of its own, so that no two fields share a child and
  // the report has its full number of objects.
  const auto fontColor = New<IKVXFontColor>(CLSID_FontColor);
  Check(fontColor->put_Color(number));
  Check(field->put_FontColor(fontColor));
  return field;
}

CComPtr<IKVXDocument> BuildReport(int fields) {
  const auto report = New<IKVXReportDocument>(CLSID_ReportDocument);
  const auto area = New<IKVXArea>(CLSID_Area);
  Check(area->put_Kind(kvAreaSectionKindDetail));
  // The area joins the report while still empty. The collection holds the area itself and not a
  // copy, so the sections added below still reach the report.
  Check(
      ChildOf(ChildOf(report, &IKVXReportDocument::get_ReportDefinition), &IKVXReportDefinition::get_Areas)->Add(area));
  CComPtr<IKVXReportObjects> objects;
  for (int number = 0; number < fields; ++number) {
    // Number 0 makes the first section, so `objects` is set before the first Add. With 250 fields
    // there are three sections, and the last holds 50 fields.
    if (number % 100 == 0) {
      const auto section = New<IKVXSection>(CLSID_Section);
      Check(ChildOf(area, &IKVXArea::get_Sections)->Add(section));
      objects = ChildOf(section, &IKVXSection::get_ReportObjects);
    }
    Check(objects->Add(BuildField(number)));
  }
  return report;
}

std::string Save(IKVXDocument* report, XmlPath path) {
  std::string text;
  Check(SaveXml(report, text, {path}));
  return text;
}

CComPtr<IKVXDocument> Load(const std::string& text, XmlPath path) {
  CComPtr<IKVXDocument> report;
  Check(LoadXml(text, report, {path}));
  return report;
}

CComPtr<IKVXDocument> Clone(IKVXDocument* report) {
  CComPtr<IKVXDocument> clone;
  Check(report->Clone(VARIANT_TRUE, clone.Out()));
  return clone;
}

// Throws when the two differ, so that a comparison that gives the wrong answer cannot pass for a
// fast one. The result is there to give the timed operation something to return.
bool RequireEqual(IKVXDocument* a, IKVXDocument* b) {
  VARIANT_BOOL equal = VARIANT_FALSE;
  Check(a->Equals(b, &equal));
  return equal ? true : throw ComError(E_FAIL);
}

bool Parse(const std::string& text) {
  const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
  // Handlers that do nothing still make Expat report elements and text, so the yardstick includes
  // the cost of those calls.
  XML_SetElementHandler(
      parser.get(), [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
  XML_SetCharacterDataHandler(parser.get(), [](void*, const XML_Char*, int) {});
  // The whole text goes in as one final piece, so a document that is cut short is an error. The
  // length is passed as an int, which the text's size must fit.
  if (!XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE)) throw ComError(E_FAIL);
  return true;
}

// The least seconds that each operation took, by its name and the size of the report.
std::map<std::pair<std::string, int>, double> bestTimes;

// `prepare` takes a new report and gives the operation. What that returns is destroyed outside the measured time.
template <class Prepare>
void Register(const char* name, Prepare prepare) {
  // Captures by value, because the benchmark runs long after Register has returned.
  const auto run = [name, prepare](benchmark::State& state) {
    const auto fields = static_cast<int>(state.range(0));
    // Runs once, before the timed loop. The report is a temporary and dies with this statement
    // unless the operation keeps a pointer to it, as saving does and loading does not.
    const auto operation = prepare(BuildReport(fields));
    for ([[maybe_unused]] const auto iteration : state) {
      const auto start = std::chrono::steady_clock::now();
      [[maybe_unused]] const auto result = operation();
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      state.SetIterationTime(seconds);
      // The first iteration inserts its own time and later ones can only lower it: times of 5, 3
      // and 4 leave 5, 3 and 3.
      double& best = bestTimes.try_emplace({name, fields}, seconds).first->second;
      best = std::min(best, seconds);
    }
  };
  benchmark::RegisterBenchmark(name, run)
      ->Arg(fewFields)
      ->Arg(fieldCount)
      ->Arg(manyFields)
      ->Iterations(7)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

void RegisterAll() {
  using Report = CComPtr<IKVXDocument>;
  const auto saving = [](XmlPath path) {
    return [=](const Report& report) { return [=] { return Save(report, path); }; };
  };
  // The text is saved once, during preparation, so the timed part is the load alone.
  const auto loading = [](XmlPath path) {
    return [=](const Report& report) { return [=, text = Save(report, path)] { return Load(text, path); }; };
  };
  Register("yardstick",
           [](const Report& report) { return [text = Save(report, XmlPath::events)] { return Parse(text); }; });
  Register("events_save", saving(XmlPath::events));
  Register("events_load", loading(XmlPath::events));
  Register("dom_save", saving(XmlPath::document));
  Register("dom_load", loading(XmlPath::document));
  Register("clone", [](const Report& report) { return [=] { return Clone(report); }; });
  Register("equals", [](const Report& report) {
    const Report clone = Clone(report);
    RequireEqual(report, clone);  // Makes the lazy children.
    return [=] { return RequireEqual(report, clone); };
  });
}

double KibPerField() {
  // Adds the blocks that malloc maps separately to those in its ordinary heap, so that large
  // arrays are counted too.
  const auto heapInUse = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
  BuildReport(1);  // Loads the servers.
  const double before = heapInUse();
  const auto report = BuildReport(fieldCount);
  // The report is still alive here, so its memory is in the second reading. A rise of 30,720,000
  // bytes over 10,000 fields gives 3.00.
  return (heapInUse() - before) / 1024 / fieldCount;
}

// Prints those figures that the run, which a filter may have cut down, has measured.
void PrintFigures(double kibPerField) {
  // Compares times per field, so the two sizes may differ. If 40,000 fields take 600 ms and 4,000
  // take 50 ms, the ratio is 0.015 / 0.0125 = 1.2. A time that was not measured gives 0, which
  // `print` skips.
  const auto ratio = [](const char* name, int fields, const char* otherName, int otherFields) {
    const auto time = bestTimes.find({name, fields});
    const auto other = bestTimes.find({otherName, otherFields});
    return time == bestTimes.end() || other == bestTimes.end() ? 0
                                                               : time->second / fields / (other->second / otherFields);
  };
  const auto print = [](const char* name, double measured, double limit) {
    if (measured > 0) std::printf("%s %.2f %.1f\n", name, measured, limit);
  };
  constexpr std::pair<const char*, double> limits[] = {{"events_save", 1.0}, {"events_load", 2.5}, {"dom_save", 3.0},
                                                       {"dom_load", 4.5},    {"clone", 0.6},       {"equals", 0.5}};
  double growth = 0;
  for (const auto& [name, limit] : limits) {
    print(name, ratio(name, fieldCount, "yardstick", fieldCount), limit);
    // Keeps the worst growth among the operations. One that was filtered out adds 0 and so changes
    // nothing.
    growth = std::max(growth, ratio(name, manyFields, name, fewFields));
  }
  print("growth", growth, 1.5);
  print("kib_per_field", kibPerField, 4.0);
}

}  // namespace

int main(int argc, char** argv) {
  // Takes the benchmark library's own flags out of argv, so whatever remains is unknown and ends
  // the program.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const HRESULT hr = Guard([] {
    Check(RegisterLibrariesForProcess());
    // Memory is measured before the benchmarks run, so their allocations cannot blur the two
    // readings, and after the registration that creating objects depends on.
    const double kibPerField = KibPerField();
    RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    PrintFigures(kibPerField);
  });
  if (FAILED(hr)) std::fprintf(stderr, "Error 0x%X %s\n", static_cast<unsigned>(hr), LastErrorDescription().c_str());
  return FAILED(hr) ? 1 : 0;
}
