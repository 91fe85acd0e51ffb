/*
 * Pins down what the export format option objects and the XML export format collection do through
 * their COM interfaces: the XML they save, the codes that copies and comparisons return, the
 * interface ids they list and the dispatch ids of reserved members. Objects are created by class
 * id, and their saved members are compared as text, on both XML paths where both must give the
 * same. For the return codes, a wrapper around real options takes the place of the other object
 * and changes the answer of one property, which shows whose result a copy or a comparison passes
 * on. Each test makes its own objects, so none depends on another.
 */
#include <functional>

#include "support/early_bound.h"
#include "support/objects.h"
#include "tavrin/framework/object.h"
#include "tavrin/framework/persist_xml.h"
#include "tavrin/model/export/character_separated_values_export_format_options.h"
#include "tavrin/model/export/data_only_excel_export_format_options.h"
#include "tavrin/model/export/editable_rtf_export_format_options.h"
#include "tavrin/model/export/excel_export_format_options.h"
#include "tavrin/model/export/html_export_format_options.h"
#include "tavrin/model/export/paginated_text_export_format_options.h"
#include "tavrin/model/export/pdf_export_format_options.h"
#include "tavrin/model/export/rpt_export_format_options.h"
#include "tavrin/model/export/rtf_word_export_format_options.h"
#include "tavrin/model/export/text_export_format_options.h"
#include "tavrin/model/export/xml_export_format.h"
#include "tavrin/model/export/xml_export_format_options.h"
#include "tavrin/platform/memory.h"

namespace tavrin::test {
namespace {

// The expected text is compared whole, so the order of the elements, their spelling and the
// absence of further ones are all fixed. A member that is added, moved or given a new default
// needs its row changed here.
TEST(ExportFormats, SaveTheirDefaults) {
  // The page-based classes write these two elements ahead of their own members, so their rows
  // start with this string. It is a std::string so that + can join it to a literal.
  const std::string pages = "<StartPageNumber>0</StartPageNumber><EndPageNumber>0</EndPageNumber>";
  // A string that was never set is saved as an element with xsi:nil, as BaseFile and Name show,
  // and not as an empty element.
  const std::pair<CLSID, std::string> cases[] = {
      {CLSID_RTFWordExportFormatOptions, pages},
      {CLSID_CharacterSeparatedValuesExportFormatOptions,
       "<Separator>,</Separator><Delimiter>\"</Delimiter><PreserveNumberFormatting>true</PreserveNumberFormatting>"
       "<PreserveDateFormatting>true</PreserveDateFormatting><ExportMode>Standard</ExportMode>"
       "<ZoruduRectionsOption>Export</ZoruduRectionsOption><GroupSectionsOption>Export</GroupSectionsOption>"},
      {CLSID_DataOnlyExcelExportFormatOptions,
       "<BaseAreaGroupNumber>1</BaseAreaGroupNumber><BaseAreaType>WholeReport</BaseAreaType>"
       "<ConstantColWidth>720</ConstantColWidth><ExportObjectFormatting>false</ExportObjectFormatting>"
       "<UseConstantColWidth>false</UseConstantColWidth><ExportPageHeaderAndFooter>true</ExportPageHeaderAndFooter>"
       "<ExportImages>false</ExportImages><MaintainRelativeObjectPosition>false</MaintainRelativeObjectPosition>"
       "<UseWorksheetFunctionsForSummaries>false</UseWorksheetFunctionsForSummaries>"
       "<MaintainColumnAlignment>false</MaintainColumnAlignment><SimplifyPageHeaders>true</SimplifyPageHeaders>"
       "<ShowGroupOutlines>false</ShowGroupOutlines>"},
      {CLSID_TextExportFormatOptions, "<LinesPerPage>60</LinesPerPage><CharactersPerInch>12</CharactersPerInch>"},
      {CLSID_XMLExportFormatOptions, "<ExportSelection>0</ExportSelection>"},
      {CLSID_PDFExportFormatOptions,
       pages + "<CreateBookmarksFromGroupTree>false</CreateBookmarksFromGroupTree><PrintOnLoad>false</PrintOnLoad>"},
      {CLSID_ExcelExportFormatOptions,
       pages + "<BaseAreaGroupNumber>1</BaseAreaGroupNumber><BaseAreaType>WholeReport</BaseAreaType>"
               "<ConstantColWidth>720</ConstantColWidth><ExcelTabHasColumnHeadings>true</ExcelTabHasColumnHeadings>"
               "<UseConstantColWidth>false</UseConstantColWidth>"
               "<ExportPageAreaPairType>OncePerReport</ExportPageAreaPairType><ShowGridlines>false</ShowGridlines>"
               "<MaintainRelativeObjectPosition>false</MaintainRelativeObjectPosition>"
               "<ExportPageBreaks>false</ExportPageBreaks><ConvertDatesToStrings>false</ConvertDatesToStrings>"},
      {CLSID_HTMLExportFormatOptions, pages + "<BaseFile xsi:nil=\"true\"/><SeparatePages>false</SeparatePages>"
                                              "<PageNavigator>false</PageNavigator>"},
      {CLSID_PaginatedTextExportFormatOptions,
       pages + "<MinimumLinesPerPage>0</MinimumLinesPerPage><CharactersPerInch>12</CharactersPerInch>"
               "<LinesPerInch>0</LinesPerInch><ExportCharsetType>UTF-16LE</ExportCharsetType>"
               "<PageAreaExportType>AsInReport</PageAreaExportType>"
               "<InsertFromFeedCharacter>false</InsertFromFeedCharacter>"},
      {CLSID_EditableRTFExportFormatOptions, pages + "<InsertPageBreaks>false</InsertPageBreaks>"},
      {CLSID_RPTExportFormatOptions, pages + "<Discard>false</Discard>"},
      {CLSID_XMLExportFormat,
       "<Name xsi:nil=\"true\"/><Description xsi:nil=\"true\"/><FileExtension xsi:nil=\"true\"/>"
       "<ExportBlobField>false</ExportBlobField>"},
  };
  for (const auto& [classId, xml] : cases) {
    // Each path gets a fresh object, so nothing that one save might leave behind can reach the
    // other.
    for (const XmlPath path : bothPaths) EXPECT_EQ(MembersXml(Create<IDispatch>(classId), path), xml);
  }
}

// The saved tag has a hyphen that the constant lacks: kvExportCharsetTypeUTF8 is written as UTF-8.
// A tag derived from the constant's name would fail here.
TEST(ExportFormats, WriteTagsThatAreNotTheirConstantsNames) {
  const auto text = Create<IKVXPaginatedTextExportFormatOptions>(CLSID_PaginatedTextExportFormatOptions);
  Ok(text->put_ExportCharsetType(kvExportCharsetTypeUTF8));
  // The angle brackets make the match cover the element's whole content, so a longer tag that
  // merely contains UTF-8 would not pass.
  EXPECT_THAT(MembersXml(text, XmlPath::document), testing::HasSubstr(">UTF-8<"));
  Ok(text->put_ExportCharsetType(kvExportCharsetTypeUTF16BE));
  EXPECT_THAT(MembersXml(text, XmlPath::document), testing::HasSubstr(">UTF-16BE<"));
}

// Its number, -1, is also what a table without a default tag has as its default value.
TEST(ExportFormats, LegacyModeLoadsBack) {
  const auto values =
      Create<IKVXCharacterSeparatedValuesExportFormatOptions>(CLSID_CharacterSeparatedValuesExportFormatOptions);
  // If a load took -1 for a tag that it could not find, this mode would be lost, although it is a
  // proper value with a tag of its own.
  Ok(values->put_ExportMode(kvCSVExportModeLegacy));
  ExpectSurvivesCloneAndXml(values);
}

// Both objects offer the page-based interface, so the compiler lets either be passed to the other.
// The refusal has to come at run time, from the difference in class.
TEST(PageBasedExportFormatOptions, NeitherEqualNorCopyOntoAnotherClass) {
  const auto word = Create<IKVXPageBasedExportFormatOptions>(CLSID_RTFWordExportFormatOptions);
  const auto pdf = Create<IKVXPageBasedExportFormatOptions>(CLSID_PDFExportFormatOptions);
  // Tested both ways round, because Equals runs on one object and only reads the other, so one
  // direction proves nothing about the other.
  EXPECT_FALSE(AreEqual(word, pdf));
  EXPECT_FALSE(AreEqual(pdf, word));

  // 3 differs from the default of 0, so the read of the PDF options below can tell that the
  // refused copies changed nothing.
  Ok(word->put_StartPageNumber(3));
  EXPECT_EQ(word->CopyTo(pdf, VARIANT_TRUE), E_NOINTERFACE);
  // IKVXObject has a CopyTo and an Equals of its own, so the refusal is tested again through that
  // interface.
  EXPECT_EQ(As<IKVXObject>(word)->CopyTo(As<IKVXObject>(pdf), VARIANT_TRUE), E_NOINTERFACE);
  EXPECT_EQ(Read(pdf, &IKVXPageBasedExportFormatOptions::get_StartPageNumber), 0);
  EXPECT_FALSE(AreEqual(As<IKVXObject>(word), As<IKVXObject>(pdf)));

  // The counterpart to the refusals: the same call through IKVXObject succeeds between two objects
  // of one class, so it is the class that decides and not the interface used.
  const auto copy = Create<IKVXObject>(CLSID_RTFWordExportFormatOptions);
  Ok(As<IKVXObject>(word)->CopyTo(copy, VARIANT_TRUE));
  EXPECT_TRUE(AreEqual(As<IKVXObject>(word), copy));
}

// A host's own options, which answer as those they hold but for one property: where that property's get or put
// succeeds, it gives S_FALSE.
template <class Options>
class AnsweringOptions : public EarlyBound<Options> {
 public:
  using Cloneable = IKVXPageBasedExportFormatOptions;

  AnsweringOptions(REFCLSID classId, std::u16string_view property)
      : held(Create<Options>(classId)), property_(property) {}

  const CComPtr<Options> held;

  // These four go straight to the held object without passing through Answer, so a Clone comes
  // from the held object and knows nothing of the altered property.
  HRESULT Clone(VARIANT_BOOL deep, Cloneable** clone) override { return held->Clone(deep, clone); }
  HRESULT CopyTo(Cloneable* other, VARIANT_BOOL deep) override { return held->CopyTo(other, deep); }
  HRESULT Equals(Cloneable* other, VARIANT_BOOL* equal) override { return held->Equals(other, equal); }
  HRESULT get_ClassName(BSTR* name) override { return held->get_ClassName(name); }
  HRESULT get_StartPageNumber(LONG* value) override {
    // The held object runs first and fills in the value, and only then is the code exchanged. The
    // caller therefore gets a valid value together with S_FALSE.
    return Answer(u"StartPageNumber", held->get_StartPageNumber(value));
  }
  HRESULT put_StartPageNumber(LONG value) override {
    return Answer(u"StartPageNumber", held->put_StartPageNumber(value));
  }
  HRESULT get_EndPageNumber(LONG* value) override { return Answer(u"EndPageNumber", held->get_EndPageNumber(value)); }
  HRESULT put_EndPageNumber(LONG value) override { return Answer(u"EndPageNumber", held->put_EndPageNumber(value)); }

 protected:
  // A failure passes through unchanged, and so does the code of any other property. With property_
  // set to EndPageNumber, an S_OK from put_EndPageNumber becomes S_FALSE, while one from
  // put_StartPageNumber stays S_OK.
  HRESULT Answer(std::u16string_view property, HRESULT hr) const {
    return SUCCEEDED(hr) && property == property_ ? S_FALSE : hr;
  }

 private:
  // A view and not a copy, so the text must outlive the object. The tests pass string literals,
  // which live as long as the program.
  std::u16string_view property_;
};

// Adds the two properties that only the PDF interface has. The RTF Word options need no such
// class: the template already implements all that their interface asks for, and the test below
// creates it directly.
class AnsweringPdfOptions final : public AnsweringOptions<IKVXPDFExportFormatOptions> {
 public:
  explicit AnsweringPdfOptions(std::u16string_view property)
      : AnsweringOptions(CLSID_PDFExportFormatOptions, property) {}

  HRESULT get_CreateBookmarksFromGroupTree(VARIANT_BOOL* value) override {
    return Answer(u"CreateBookmarksFromGroupTree", held->get_CreateBookmarksFromGroupTree(value));
  }
  HRESULT put_CreateBookmarksFromGroupTree(VARIANT_BOOL value) override {
    return Answer(u"CreateBookmarksFromGroupTree", held->put_CreateBookmarksFromGroupTree(value));
  }
  HRESULT get_PrintOnLoad(VARIANT_BOOL* value) override { return Answer(u"PrintOnLoad", held->get_PrintOnLoad(value)); }
  HRESULT put_PrintOnLoad(VARIANT_BOOL value) override { return Answer(u"PrintOnLoad", held->put_PrintOnLoad(value)); }
};

// A copy ends with a put on the other object and a comparison with a get, both in the same member
// order. The code of that last call is the result, even when an earlier call gave something else.
TEST(PageBasedExportFormatOptions, CopyAndCompareGiveWhatTheLastCallOnTheOtherObjectGave) {
  // The declared return type is the shared base interface, so that this factory and the next one
  // fit the same std::function in the table.
  const auto word = [](LPCOLESTR property) -> CComPtr<IKVXPageBasedExportFormatOptions> {
    return MakeObject<AnsweringOptions<IKVXRTFWordExportFormatOptions>>(CLSID_RTFWordExportFormatOptions, property);
  };
  const auto pdf = [](LPCOLESTR property) -> CComPtr<IKVXPageBasedExportFormatOptions> {
    return MakeObject<AnsweringPdfOptions>(property);
  };
  // The page numbers come first, then the class's own members.
  const struct {
    CLSID classId;
    std::function<CComPtr<IKVXPageBasedExportFormatOptions>(LPCOLESTR)> target;
    LPCOLESTR property;
    // In the second row EndPageNumber gives S_FALSE, but the PDF members that follow give S_OK, so
    // S_OK is the result. In the first row no member follows EndPageNumber, so its S_FALSE stays.
    HRESULT last;
  } cases[] = {
      {CLSID_RTFWordExportFormatOptions, word, u"EndPageNumber", S_FALSE},
      {CLSID_PDFExportFormatOptions, pdf, u"EndPageNumber", S_OK},
      {CLSID_PDFExportFormatOptions, pdf, u"PrintOnLoad", S_FALSE},
  };
  for (const auto& [classId, target, property, last] : cases) {
    SCOPED_TRACE(ToUtf8(TextView(property)));
    const auto source = Create<IKVXPageBasedExportFormatOptions>(classId);
    // 4 is not the default, so finding it in the other object shows that the value went across
    // although the put answered S_FALSE.
    Ok(source->put_EndPageNumber(4));
    const auto other = target(property);
    EXPECT_EQ(source->CopyTo(other, VARIANT_TRUE), last);
    EXPECT_EQ(Read(other, &IKVXPageBasedExportFormatOptions::get_EndPageNumber), 4);
    // Starts as false, so the check for VARIANT_TRUE also shows that Equals wrote its result.
    VARIANT_BOOL equal = VARIANT_FALSE;
    // Has to follow the copy, since only then do both objects hold the end page 4 and compare as
    // equal.
    EXPECT_EQ(source->Equals(other, &equal), last);
    EXPECT_EQ(equal, VARIANT_TRUE);
  }
}

// The order of the ids is part of what is tested: the shared base interface comes before the
// class's own, then IDispatch, with IKVXObject in the last place. The ids at 3 to 6 are left
// unchecked.
TEST(PageBasedExportFormatOptions, AnswerTheirBaseInterfaceFirst) {
  const std::pair<CLSID, IID> cases[] = {
      {CLSID_PDFExportFormatOptions, IKVXPDFExportFormatOptions::iid},
      {CLSID_ExcelExportFormatOptions, IKVXExcelExportFormatOptions::iid},
      {CLSID_HTMLExportFormatOptions, IKVXHTMLExportFormatOptions::iid},
      {CLSID_PaginatedTextExportFormatOptions, IKVXPaginatedTextExportFormatOptions::iid},
      {CLSID_RTFWordExportFormatOptions, IKVXRTFWordExportFormatOptions::iid},
      {CLSID_EditableRTFExportFormatOptions, IKVXEditableRTFExportFormatOptions::iid},
      {CLSID_RPTExportFormatOptions, IKVXRPTExportFormatOptions::iid},
  };
  for (const auto& [classId, own] : cases) {
    ULONG count = 0;
    CComHeapPtr<IID> ids;
    Ok(As<ISPersistXml>(Create<IUnknown>(classId))->GetInterfaceIIDs(&count, ids.Out()));
    // An ASSERT, because the checks below read up to index 7 and would run past the end of a
    // shorter array.
    ASSERT_EQ(count, 8U);
    EXPECT_EQ(ids[0], IKVXPageBasedExportFormatOptions::iid);
    EXPECT_EQ(ids[1], own);
    EXPECT_EQ(ids[2], IDispatch::iid);
    EXPECT_EQ(ids[7], IKVXObject::iid);
  }
}

// Late-bound callers pass these numbers to Invoke, so a caller that has stored one breaks when it
// changes. The number does not follow the name: reserved5 has 0x60020008, below the 0x6002000C of
// reserved1.
TEST(PageBasedExportFormatOptions, NumberTheirReservedMembersByPosition) {
  const std::pair<LPCOLESTR, DISPID> cases[] = {
      {u"reserved5", 0x60020008}, {u"reserved1", 0x6002000C}, {u"reserved9", 0x60030002}, {u"reserved1_b", 0x6003000A}};
  for (const CLSID& classId : {CLSID_EditableRTFExportFormatOptions, CLSID_RPTExportFormatOptions}) {
    for (const auto& [name, expected] : cases) {
      DISPID id = 0;
      Ok(Create<IDispatch>(classId)->GetIDsOfNames(IID_NULL, &name, 1, 0, &id));
      EXPECT_EQ(id, expected);
    }
  }
}

// On the document path the collection writes an element of its own, even when empty, ahead of the
// default selection. On the events path the items stand there without it.
TEST(XMLExportFormats, WrapsItsItemsOnTheDocumentPathOnly) {
  const auto formats = Create<IKVXXMLExportFormats>(CLSID_XMLExportFormats);
  const std::string selection = "<DefaultExportSelection>-1</DefaultExportSelection>";
  EXPECT_EQ(MembersXml(formats, XmlPath::document), "<KorvelZorudur.XMLExportFormats/>" + selection);

  Ok(formats->Add(Create<IKVXXMLExportFormat>(CLSID_XMLExportFormat)));
  // The space after the tag name matters: it keeps the collection's own tag, which is the same
  // name with an s added, from matching.
  EXPECT_THAT(MembersXml(formats, XmlPath::events),
              testing::AllOf(testing::StartsWith("<KorvelZorudur.XMLExportFormat "),
                             testing::EndsWith("</KorvelZorudur.XMLExportFormat>" + selection)));
}

TEST(XMLExportFormats, CopiesAndComparesItsDefaultSelection) {
  const auto formats = Create<IKVXXMLExportFormats>(CLSID_XMLExportFormats);
  Ok(formats->Add(Create<IKVXXMLExportFormat>(CLSID_XMLExportFormat)));
  // Cloned before the put, so the default selection, -1 against 0, is the only difference that the
  // comparison can find.
  const auto before = CloneOf(formats);
  Ok(formats->put_DefaultExportSelection(0));
  EXPECT_FALSE(AreEqual(formats, before));
  ExpectSurvivesCloneAndXml(formats);
}

}  // namespace
}  // namespace tavrin::test
