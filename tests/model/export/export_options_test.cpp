#include "tavrin/model/export/export_options.h"

#include <functional>
#include <vector>

#include "support/missing_class.h"
#include "support/objects.h"
#include "tavrin/model/export/pdf_export_format_options.h"
#include "tavrin/model/export/rtf_word_export_format_options.h"
#include "tavrin/model/export/text_export_format_options.h"
#include "tavrin/model/export/xml_export_format.h"
#include "tavrin/platform/error_info.h"

namespace tavrin::test {
namespace {

using testing::ElementsAre;
using testing::IsNull;

CComPtr<IKVXExportOptions> NewOptions(KvReportExportFormatEnum format, IDispatch* settings = nullptr) {
  auto options = Create<IKVXExportOptions>(CLSID_ExportOptions);
  Ok(options->put_ExportFormatType(format));
  Ok(options->put_FormatOptions(settings));
  return options;
}

CComPtr<IKVXExportOptionsList> NewList() { return Create<IKVXExportOptionsList>(CLSID_ExportOptionsList); }

CComPtr<IDispatch> SettingsOf(const CComPtr<IKVXExportOptions>& options) {
  return Read(options, &IKVXExportOptions::get_FormatOptions);
}

HRESULT AppendSupported(IKVXExportOptionsList* list) { return NewList()->createSupportedExportFormats(&list); }

std::vector<LONG> FormatsOf(const CComPtr<IKVXExportOptionsList>& list) {
  std::vector<LONG> formats;
  for (LONG i = 0; i < Read(list, &IKVXExportOptionsList::get_Count); ++i) {
    const auto item = Read(list, &IKVXExportOptionsList::getExportOptions, i);
    formats.push_back(Read(item, &IKVXExportOptions::get_ExportFormatType));
  }
  return formats;
}

TEST(ExportOptions, SavesItsDefaults) {
  for (const XmlPath path : bothPaths) {
    EXPECT_EQ(MembersXml(Create<IDispatch>(CLSID_ExportOptions), path),
              "<ExportFormat>PDF</ExportFormat><ExportOptions/><UseDefault>false</UseDefault>");
  }
}

TEST(ExportOptions, FactoryKeepsUseDefaultButNeitherHandsOnNorChangesItsOwnSettings) {
  const auto settings = Create<IDispatch>(CLSID_PDFExportFormatOptions);
  const auto factory = NewOptions(kvReportExportFormatPDF, settings);
  Ok(factory->put_UseDefault(VARIANT_TRUE));

  for (const LONG number : {-1, 0, 5, 12, 17, 18}) {
    const auto format = static_cast<KvReportExportFormatEnum>(number);
    const auto made = Read(factory, &IKVXExportOptions::createExportOptionsByFormat, format);
    EXPECT_EQ(Read(made, &IKVXExportOptions::get_ExportFormatType), format);
    EXPECT_EQ(Read(made, &IKVXExportOptions::get_UseDefault), VARIANT_TRUE);
    EXPECT_EQ(SettingsOf(made).get() != nullptr, format == kvReportExportFormatPDF);
    EXPECT_NE(SettingsOf(made).get(), settings.get());
    EXPECT_EQ(Read(factory, &IKVXExportOptions::get_ExportFormatType), kvReportExportFormatPDF);
    EXPECT_EQ(SettingsOf(factory).get(), settings.get());
  }
  EXPECT_EQ(factory->createExportOptionsByFormat(kvReportExportFormatPDF, nullptr), S_FALSE);
}

TEST(ExportOptions, FactoryFailsWhenTheSettingsCannotBeCreatedAndTheListGoesOnWithoutThem) {
  const MissingClass textSettings(CLSID_TextExportFormatOptions);
  const auto factory = NewOptions(kvReportExportFormatPDF, Create<IDispatch>(CLSID_PDFExportFormatOptions));
  IKVXExportOptions* made = factory;
  EXPECT_EQ(factory->createExportOptionsByFormat(kvReportExportFormatText, &made), REGDB_E_CLASSNOTREG);
  EXPECT_THAT(made, IsNull());

  const auto list = NewList();
  EXPECT_EQ(AppendSupported(list), REGDB_E_CLASSNOTREG);
  EXPECT_THAT(FormatsOf(list), ElementsAre(0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 14, 15, 17, 16));

  EXPECT_EQ(CoInitialize(nullptr), S_OK) << "a failure left the thread initialised";
  CoUninitialize();
}

// Page-based settings meet through their shared base interface, the others through none.
TEST(ExportOptions, SettingsOfDifferentClassesAreUnequal) {
  const auto pdf = NewOptions(kvReportExportFormatPDF, Create<IDispatch>(CLSID_PDFExportFormatOptions));
  for (const CLSID& other : {CLSID_TextExportFormatOptions, CLSID_RTFWordExportFormatOptions}) {
    const auto options = NewOptions(kvReportExportFormatPDF, Create<IDispatch>(other));
    EXPECT_FALSE(AreEqual(pdf, options));
    EXPECT_FALSE(AreEqual(options, pdf));
  }
}

// 'E' where a null out-pointer leaves error information, '-' where it does not.
TEST(ExportOptions, ExplainANullOutPointerOnlyForTheFormatNumberAndTheFormatsTexts) {
  const auto options = Create<IKVXExportOptions>(CLSID_ExportOptions);
  const auto format = Create<IKVXXMLExportFormat>(CLSID_XMLExportFormat);
  const auto pages = Create<IKVXPDFExportFormatOptions>(CLSID_PDFExportFormatOptions);
  const std::function<HRESULT()> gets[] = {
      [&] { return options->get_ExportFormatType(nullptr); }, [&] { return options->get_FormatOptions(nullptr); },
      [&] { return options->get_UseDefault(nullptr); },       [&] { return format->get_Name(nullptr); },
      [&] { return format->get_Description(nullptr); },       [&] { return format->get_FileExtension(nullptr); },
      [&] { return format->get_ExportBlobField(nullptr); },   [&] { return pages->get_StartPageNumber(nullptr); },
      [&] { return pages->get_PrintOnLoad(nullptr); },
  };
  std::string reports;
  for (const auto& get : gets) {
    SetErrorInfo(0, nullptr);
    EXPECT_EQ(get(), E_POINTER);
    reports += MakeComError(E_POINTER).ErrorInfo() ? 'E' : '-';
  }
  EXPECT_EQ(reports, "E--EEE---");
}

TEST(ExportOptions, SettingsWithoutTheObjectInterfaceEqualOnlyThemselvesAndFailADeepCopy) {
  const auto options = NewOptions(kvReportExportFormatXML, Create<IDispatch>(CLSID_XMLExportFormats));
  EXPECT_TRUE(AreEqual(options, CloneOf(options, VARIANT_FALSE)));
  EXPECT_FALSE(AreEqual(options, NewOptions(kvReportExportFormatXML, Create<IDispatch>(CLSID_XMLExportFormats))));
  CComPtr<IKVXExportOptions> clone;
  EXPECT_EQ(options->Clone(VARIANT_TRUE, clone.Out()), E_NOINTERFACE);
}

TEST(ExportOptionsList, HoldsEverySupportedFormatThroughCloneAndXml) {
  struct Case {
    LONG format;
    const char* tag;
    const char* settingsClass = nullptr;
    LPCOLESTR property = nullptr;
    LPCOLESTR value = nullptr;
  };
  const Case cases[] = {
      {0, "KorvelZorudur"},
      {1, "MSWord", "RTFWord", u"StartPageNumber", u"-5"},
      {2, "MSExcel", "Excel", u"ExportPageAreaPairType", u"2"},
      {3, "RTF", "RTFWord", u"EndPageNumber", u"9"},
      {4, "HTML", "HTML", u"BaseFile", u"sales & costs"},
      {5, "PDF", "PDF", u"PrintOnLoad", u"-1"},
      {6, "RecordToMSExcel", "DataOnlyExcel", u"BaseAreaType", u"4"},
      {7, "Text", "Text", u"LinesPerPage", u"0"},
      {8, "CharacterSeparatedValues", "CharacterSeparatedValues", u"Separator", u"\t"},
      {9, "TabSeparatedText", "Text", u"CharactersPerInch", u"40"},
      {10, "EditableRTF", "EditableRTF", u"InsertPageBreaks", u"-1"},
      {11, "XML", "XML", u"ExportSelection", u"3"},
      {12, "ReportDefinition"},
      {13, "PaginatedTxt", "PaginatedText", u"ExportCharsetType", u"0"},
      {14, "PaginatedTtx", "PaginatedText", u"LinesPerInch", u"6"},
      {15, "MHTML", "HTML", u"SeparatePages", u"-1"},
      {17, "RPTR"},
      {16, "RecordToMSExcel2007", "DataOnlyExcel", u"SimplifyPageHeaders", u"0"},
  };
  const auto list = NewList();
  Ok(AppendSupported(list));
  ASSERT_EQ(FormatsOf(list).size(), std::size(cases));

  LONG position = 0;
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.tag);
    const auto before = CloneOf(list);
    const auto item = Read(list, &IKVXExportOptionsList::get_Item, position++);
    EXPECT_EQ(Read(item, &IKVXExportOptions::get_ExportFormatType), expected.format);
    const std::string settings =
        expected.settingsClass
            ? " xsi:type=\"KorvelZorudur." + std::string(expected.settingsClass) + "ExportFormatOptions\">"
            : "/>";
    EXPECT_THAT(MembersXml(item, XmlPath::document), testing::StartsWith("<ExportFormat>" + std::string(expected.tag) +
                                                                         "</ExportFormat><ExportOptions" + settings));
    if (expected.property) {
      PutByName(SettingsOf(item), expected.property, expected.value);
    } else {
      Ok(item->put_UseDefault(VARIANT_TRUE));
    }
    EXPECT_FALSE(AreEqual(list, before));
  }
  ExpectSurvivesCloneAndXml(list);
}

TEST(ExportOptionsList, AppendsToTheListThatItIsGiven) {
  const auto caller = NewList();
  const auto target = NewList();
  Ok(target->Add(NewOptions(kvReportExportFormatXML)));
  IKVXExportOptionsList* list = target;
  EXPECT_EQ(caller->createSupportedExportFormats(&list), S_OK);
  EXPECT_THAT(FormatsOf(target), ElementsAre(11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 16));
  EXPECT_THAT(FormatsOf(caller), testing::IsEmpty());

  EXPECT_EQ(caller->createSupportedExportFormats(nullptr), E_POINTER);
  EXPECT_EQ(AppendSupported(nullptr), E_POINTER);

  const MissingClass exportOptions(CLSID_ExportOptions);
  EXPECT_EQ(AppendSupported(caller), REGDB_E_CLASSNOTREG);
  EXPECT_THAT(FormatsOf(caller), testing::IsEmpty());
}

TEST(ExportOptionsList, FillsItselfWhenALateBoundCallerPassesItByReference) {
  const auto list = NewList();
  CComVariant variable = static_cast<IDispatch*>(list);
  CComVariant reference;
  reference.vt = VT_VARIANT | VT_BYREF;
  reference.pvarVal = &variable;
  Ok(InvokeByName(list, u"createSupportedExportFormats", DISPATCH_METHOD, {reference}));
  EXPECT_EQ(FormatsOf(list).size(), 18U);
  EXPECT_TRUE(IsSameObject(variable.pdispVal, list));
}

TEST(ExportOptionsList, FindsAndRemovesTheFirstItemOfAFormatPastNullItems) {
  const auto list = NewList();
  const auto later = NewOptions(kvReportExportFormatText);
  Ok(list->Add(nullptr));
  Ok(list->Add(NewOptions(kvReportExportFormatText)));
  Ok(list->Add(later));
  const auto contains = &IKVXExportOptionsList::isContainedExportFormatType;
  const auto remove = &IKVXExportOptionsList::removeExportOptionsByExportFormatType;

  EXPECT_EQ(Read(list, contains, kvReportExportFormatText), VARIANT_TRUE);
  EXPECT_EQ(Read(list, contains, kvReportExportFormatKorvelZorudur), VARIANT_FALSE);
  EXPECT_EQ(Read(list, remove, kvReportExportFormatPDF), VARIANT_FALSE);
  EXPECT_EQ(Read(list, remove, kvReportExportFormatText), VARIANT_TRUE);
  EXPECT_EQ(Read(list, &IKVXExportOptionsList::get_Count), 2);
  EXPECT_EQ(Read(list, &IKVXExportOptionsList::get_Item, 1).get(), later.get());
}

TEST(ExportOptionsList, WrapsItsItemsOnTheDocumentPathOnly) {
  const auto list = NewList();
  Ok(list->Add(NewOptions(kvReportExportFormatRPTR)));
  const std::string item = R"(<KorvelZorudur.ExportOptions xsi:type="KorvelZorudur.ExportOptions">)"
                           "<ExportFormat>RPTR</ExportFormat><ExportOptions/><UseDefault>false</UseDefault>"
                           "</KorvelZorudur.ExportOptions>";
  EXPECT_EQ(MembersXml(list, XmlPath::events), item);
  EXPECT_EQ(MembersXml(list, XmlPath::document),
            "<KorvelZorudur.ExportOptionsList>" + item + "</KorvelZorudur.ExportOptionsList>");
}

}  // namespace
}  // namespace tavrin::test
