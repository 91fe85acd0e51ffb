// Builds a small sales report, saves it, loads it back, and changes a clone of it.
//
//   sales_report [file]      Without a file, the report is saved beside the program.
//
// Every call gives an HRESULT, and Check throws a failed one. CComPtr and CComBSTR own objects and strings.
#include <filesystem>
#include <iostream>
#include <vector>

#include "tavrin/host/objects.h"
#include "tavrin/host/xml.h"
#include "tavrin/model/objects/field_object.h"
#include "tavrin/model/structure/report_document.h"
#include "tavrin/model/text/paragraph_text_element.h"
#include "tavrin/model/text/text_object.h"

using namespace tavrin;

namespace {

// An area with one section, at the end of the report.
CComPtr<IKVXSection> AddArea(IKVXReportDocument* report, KvAreaSectionKindEnum kind, const CComBSTR& name) {
  // The section is returned after it has joined the report, so callers fill it in place. Section
  // and area get the same kind and name.
  auto section = New<IKVXSection>(CLSID_Section);
  Check(section->put_Kind(kind));
  Check(section->put_Name(name));
  Check(section->put_Height(300));

  const auto area = New<IKVXArea>(CLSID_Area);
  Check(area->put_Kind(kind));
  Check(area->put_Name(name));
  Check(ChildOf(area, &IKVXArea::get_Sections)->Add(section));
  Check(
      ChildOf(ChildOf(report, &IKVXReportDocument::get_ReportDefinition), &IKVXReportDefinition::get_Areas)->Add(area));
  return section;
}

// The field is already in the section when it is returned. Later changes through the pointer, such
// as those of ShowAsMoney, still show in the report, because the collection holds the object and
// not a copy.
CComPtr<IKVXFieldObject> AddField(IKVXSection* section, const CComBSTR& name, const CComBSTR& source, LONG left) {
  auto field = New<IKVXFieldObject>(CLSID_FieldObject);
  Check(field->put_Name(name));
  Check(field->put_DataSource(source));
  Check(field->put_Left(left));
  Check(ChildOf(section, &IKVXSection::get_ReportObjects)->Add(field));
  return field;
}

// A text object holds paragraphs, and a paragraph holds runs of text and fields.
CComPtr<IKVXTextObject> AddText(IKVXSection* section, const CComBSTR& name, const CComBSTR& words) {
  // Built from the inside out: the run goes into a paragraph, the paragraph into the text object,
  // and that into the section.
  const auto run = New<IKVXParagraphTextElement>(CLSID_ParagraphTextElement);
  Check(run->put_Text(words));
  const auto paragraph = New<IKVXParagraph>(CLSID_Paragraph);
  Check(ChildOf(paragraph, &IKVXParagraph::get_ParagraphElements)->Add(run));

  auto text = New<IKVXTextObject>(CLSID_TextObject);
  Check(text->put_Name(name));
  Check(ChildOf(text, &IKVXTextObject::get_Paragraphs)->Add(paragraph));
  Check(ChildOf(section, &IKVXSection::get_ReportObjects)->Add(text));
  return text;
}

// Works for fields and text objects alike, since it needs no more than put_FontColor. It sets a
// whole new FontColor, as ShowAsMoney does, so using both on one field would keep the settings of
// the later call alone.
void MakeBold(const auto& fieldOrText) {
  const auto fontColor = New<IKVXFontColor>(CLSID_FontColor);
  Check(ChildOf(fontColor, &IKVXFontColor::get_Font)->put_Bold(VARIANT_TRUE));
  Check(fieldOrText->put_FontColor(fontColor));
}

// In dollars, and in red when a condition formula finds the amount negative.
void ShowAsMoney(IKVXFieldObject* field) {
  // This is the field's own format object, so the puts below take effect without putting it back.
  const auto number = ChildOf(ChildOf(field, &IKVXFieldObject::get_FieldFormat), &IKVXFieldFormat::get_NumericFormat);
  Check(number->put_CurrencySymbolFormat(kvCurrencySymbolTypeFloatingSymbol));
  Check(number->put_CurrencySymbol(CComBSTR(u"$")));

  const auto formula = New<IKVXConditionFormula>(CLSID_ConditionFormula);
  Check(formula->put_Text(CComBSTR(u"if CurrentFieldValue < 0 then Red else Black")));
  const auto fontColor = New<IKVXFontColor>(CLSID_FontColor);
  Check(ChildOf(fontColor, &IKVXFontColor::get_ConditionFormulas)
            ->put_Formula(kvFontColorConditionFormulaTypeColor, formula));
  Check(field->put_FontColor(fontColor));
}

CComPtr<IKVXReportDocument> BuildReport() {
  auto report = New<IKVXReportDocument>(CLSID_ReportDocument);
  Check(report->put_Name(CComBSTR(u"Sales by region")));

  // Areas are appended, so the order of these calls is the order of the areas in the report.
  const auto header = AddArea(report, kvAreaSectionKindReportHeader, u"Header");
  MakeBold(AddText(header, u"Title", u"Sales by region"));
  const auto groupHeader = AddArea(report, kvAreaSectionKindGroupHeader, u"RegionHeader");
  MakeBold(AddField(groupHeader, u"Region", u"{Orders.Region}", 0));
  const auto details = AddArea(report, kvAreaSectionKindDetail, u"Details");
  AddField(details, u"Customer", u"{Orders.Customer}", 360);
  // Amount, Subtotal and Total share the left edge 2880, which lines them up in one column.
  // CloneWithWiderAmount later finds this field by its name, so the two must agree.
  ShowAsMoney(AddField(details, u"Amount", u"{Orders.Amount}", 2880));
  const auto groupFooter = AddArea(report, kvAreaSectionKindGroupFooter, u"RegionFooter");
  ShowAsMoney(AddField(groupFooter, u"Subtotal", u"Sum({Orders.Amount}, {Orders.Region})", 2880));
  const auto footer = AddArea(report, kvAreaSectionKindReportFooter, u"Footer");
  ShowAsMoney(AddField(footer, u"Total", u"Sum({Orders.Amount})", 2880));
  return report;
}

bool AreEqual(IKVXDocument* a, IKVXDocument* b) {
  VARIANT_BOOL equal = VARIANT_FALSE;
  Check(a->Equals(b, &equal));
  // VARIANT_TRUE is -1 and not 1, so the test is against VARIANT_FALSE.
  return equal != VARIANT_FALSE;
}

// A deep clone has objects of its own.
CComPtr<IKVXReportDocument> CloneWithWiderAmount(IKVXReportDocument* report) {
  CComPtr<IKVXDocument> document;
  Check(report->Clone(VARIANT_TRUE, document.Out()));
  // Clone is declared on the document interface and hands out that type. The report's own
  // interface has to be queried before its definition can be reached.
  CComQIPtr<IKVXReportDocument> clone(document);
  CComPtr<IKVXReportObject> amount;
  Check(ChildOf(clone, &IKVXReportDocument::get_ReportDefinition)->FindObjectByName(CComBSTR(u"Amount"), amount.Out()));
  // BuildReport sets no widths, so the clone differs from its source as long as 2000 is not the
  // default width.
  Check(amount->put_Width(2000));
  return clone;
}

// Copies the items into a vector, so callers can use a range-based for. Positions start at 0 and
// are passed as VARIANTs: a count of 3 reads items 0, 1 and 2, and an empty collection gives an
// empty vector.
template <class Collection>
auto ItemsOf(const CComPtr<Collection>& collection) {
  LONG count = 0;
  Check(collection->get_Count(&count));
  std::vector<CComPtr<typename Collection::ItemType>> items(count);
  for (LONG i = 0; i < count; ++i) Check(collection->get_Item(CComVariant(i), items[i].Out()));
  return items;
}

// Owner is deduced apart from Object because a get may come from a base interface, as get_Name of
// IKVXDocument does for a report. Dereferencing first lets raw and smart pointers both work.
template <class Object, class Owner>
std::string Text(const Object& object, HRESULT (Owner::*get)(BSTR*)) {
  CComBSTR text;
  Check((*object.*get)(text.Out()));
  return ToUtf8(text.view());
}

void PrintOutline(IKVXReportDocument* report) {
  std::cout << Text(report, &IKVXDocument::get_Name) << '\n';
  const auto definition = ChildOf(report, &IKVXReportDocument::get_ReportDefinition);
  for (const auto& area : ItemsOf(ChildOf(definition, &IKVXReportDefinition::get_Areas))) {
    std::cout << "  " << Text(area, &IKVXArea::get_Name) << '\n';
    for (const auto& section : ItemsOf(ChildOf(area, &IKVXArea::get_Sections))) {
      for (const auto& object : ItemsOf(ChildOf(section, &IKVXSection::get_ReportObjects))) {
        std::cout << "    " << Text(object, &IKVXReportObject::get_Name);
        // The query yields null when the object lacks the interface, and that is how its kind is
        // told. A field prints as Customer = {Orders.Customer}, a text object as Title = "Sales by
        // region", and another kind by name alone.
        if (const CComQIPtr<IKVXFieldObject> field(object); field) {
          std::cout << " = " << Text(field, &IKVXFieldObject::get_DataSource);
        } else if (const CComQIPtr<IKVXTextObject> text(object); text) {
          std::cout << " = \"" << Text(text, &IKVXTextObject::get_Text) << '"';
        }
        std::cout << '\n';
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Without an argument the name is the program's path with .xml added, so ./sales_report writes
  // ./sales_report.xml.
  const std::filesystem::path file = argc > 1 ? argv[1] : std::string(argv[0]) + ".xml";
  bool asExpected = true;
  const auto show = [&](const char* claim, bool holds) {
    std::cout << claim << ": " << (holds ? "yes" : "NO") << '\n';
    // One claim that fails keeps this false to the end, but the remaining checks still run.
    asExpected &= holds;
  };

  const HRESULT hr = Guard([&] {
    Check(RegisterLibrariesForProcess());
    const auto report = BuildReport();
    Check(SaveXmlFile(report, file));

    CComPtr<IKVXReportDocument> loaded;
    Check(LoadXmlFile(file, loaded, {XmlPath::document}));
    show("Loaded through a node tree, it equals the original", AreEqual(report, loaded));
    // Replaces the document from the first load, so the clone check and the outline below use the
    // one loaded through events.
    Check(LoadXmlFile(file, loaded, {XmlPath::events}));
    show("Loaded through events, it equals the original", AreEqual(report, loaded));
    show("A changed clone differs from it", !AreEqual(loaded, CloneWithWiderAmount(loaded)));

    std::cout << '\n';
    PrintOutline(loaded);
    // canonical needs a file that exists, which the save above ensures. native gives a plain
    // string, where streaming the path itself would add quotes.
    std::cout << "\nSaved as " << std::filesystem::canonical(file).native() << '\n';
  });
  if (FAILED(hr)) std::cerr << "Error 0x" << std::hex << hr << ' ' << LastErrorDescription() << '\n';
  // A failed call and a claim that does not hold both make the exit code 1.
  return SUCCEEDED(hr) && asExpected ? 0 : 1;
}
