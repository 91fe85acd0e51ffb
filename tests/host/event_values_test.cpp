// The value kinds of the event path, and files.
#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "host/scripted_objects.h"
#include "tavrin/host/xml.h"

namespace tavrin::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// What stands inside the root element.
std::string Written(Source::Script script, DWORD flags = 0) {
  std::string text;
  // Turns a failed save into a text, so that a table row can expect it like any other output.
  if (FAILED(SaveXml(MakeObject<Source>(std::move(script)), text, {XmlPath::events, flags}))) return "failed";
  const std::string_view lastAttributes = R"(version="2" own="last">)";
  // Moves past the end of the root's start tag, which the two last attributes mark. The closing
  // tag is searched from the end of the text.
  const std::size_t start = text.find(lastAttributes) + lastAttributes.size();
  return text.substr(start, text.rfind("</Source>") - start);
}

// The one value that the content delivers, as its VARTYPE and its text; or the description of the failure.
std::string Read(SAXValueType type, const std::string& content) {
  const auto target = MakeObject<Target>(type);
  if (FAILED(LoadXmlInto("<Any>" + content + "</Any>", target))) return LastErrorDescription();
  // A count other than one is reported as such. Content without any element, such as the word
  // "failed", gives "0 values".
  if (target->values.size() != 1) return std::to_string(target->values.size()) + " values";
  const CComVariant& value = target->values.front();
  CComVariant text;
  // Keeps a null string ("8:null") apart from an empty one ("8:"). A type that does not convert to
  // text, such as VT_NULL, is also shown as null, whereas VT_EMPTY converts to an empty text and
  // gives "0:".
  const bool hasText =
      (value.vt != VT_BSTR || value.bstrVal) && SUCCEEDED(VariantChangeType(&text, &value, 0, VT_BSTR));
  return std::to_string(value.vt) + ":" + (hasText ? ToUtf8(BstrView(text.bstrVal)) : "null");
}

// Copies the raw bytes into the variant's union without converting, so the C++ type must match the
// storage of the VARTYPE: a float for VT_R4, a double for VT_DATE. At most eight bytes fit.
template <class Value>
CComVariant Typed(VARTYPE type, Value value) {
  CComVariant variant;
  std::memcpy(&variant.llVal, &value, sizeof value);
  variant.vt = type;
  return variant;
}

TEST(EventValues, VariantsHaveTheirFormAndLoadBack) {
  const struct {
    CComVariant value;
    const char* xml;
    const char* loaded;
  } cases[] = {
      {CComVariant(), R"(<V VariantType="Nothing"/>)", "0:"},
      {Typed(VT_NULL, 0), R"(<V VariantType="Null"/>)", "1:null"},
      {SHORT{7}, R"(<V VariantType="Integer">7</V>)", "3:7"},
      {Typed(VT_UI4, 0x7FFFFFFFU), R"(<V VariantType="Integer">2147483647</V>)", "3:2147483647"},
      {Typed(VT_UI4, 0x80000000U), R"(<V VariantType="Double">2147483648</V>)", "5:2147483648"},
      {Typed(VT_R4, 0.1F), R"(<V VariantType="Double">0.1</V>)", "5:0.1"},
      {CY{12345}, R"(<V VariantType="Currency">1.2345</V>)", "6:1.2345"},
      {true, R"(<V VariantType="Boolean">-1</V>)", "11:-1"},
      {u"", R"(<V VariantType="String"/>)", "8:"},
      {Typed(VT_DATE, 45356.25), R"(<V xsi:type="dateTime">2024-3-5T6:0:0.0</V>)", "7:05/03/2024 06:00:00"},
      {static_cast<IDispatch*>(nullptr), R"(<V VariantType="Object"/>)", "0:"},
      {Typed(VT_ERROR, E_FAIL), "failed", "0 values"},
  };
  // Types are not all kept on the way back. A SHORT returns as VT_I4 (3), and a null object as an
  // empty variant (0). A VT_UI4 is written as Integer up to 2147483647 and as Double from
  // 2147483648 on, because a LONG ends there. VT_ERROR has no XML form, so its save fails. Day
  // 45356.25 is 5 March 2024 at six o'clock.
  for (const auto& test : cases) {
    EXPECT_EQ(Written([&](IKVSAXWriter& writer) { return writer.WriteVariant(member, test.value, nullptr, 0); }),
              test.xml);
    EXPECT_EQ(Read(SAXValueType::variant, test.xml), test.loaded);
  }
}

TEST(EventValues, ReadsEachKindOfText) {
  using enum SAXValueType;
  const std::tuple<SAXValueType, const char*, const char*> cases[] = {
      {string, "<V/>", "8:"},
      {string, "<V xsi:nil='TRUE'/>", "8:null"},
      {string, "<V xsi:nil='true'>text</V>", "8:text"},
      {string, "<Unknown><V>no</V></Unknown><V>first<V>no</V>no</V>", "8:first"},
      {integer, "<V/>", "3:0"},
      {integer, "<V> 1,234 </V>", "3:1234"},
      {unsignedInteger, "<V>4294967295</V>", "5:4294967295"},
      {real, "<V>1E-05</V>", "5:1E-05"},
      {boolean, "<V>True</V>", "11:-1"},
      {boolean, "<V>1</V>", "11:0"},
      {encipheredString, "<V EncrAlgo='VR8-EncryptPasswordDB'/>", "8:null"},
      {object, "<V><V>no type</V></V>", "13:null"},
      {variant, "<V VariantType='INTEGER'/>", "3:0"},
      {variant, "<V/>", "1:null"},
  };
  // Some results are easy to get wrong. A nil attribute gives null only if there is no text. An
  // unknown element is skipped with all it contains, and a value's text ends at its first child
  // element, which leaves "first". Unsigned integers arrive as doubles (5), since 4294967295 does
  // not fit a LONG. For a boolean, "True" gives -1 but "1" gives false.
  for (const auto& [type, content, expected] : cases) EXPECT_EQ(Read(type, content), expected) << content;

  const std::pair<SAXValueType, const char*> refused[] = {
      {integer, "<V>12a</V>"},
      {integer, "<V>2147483648</V>"},
      {integer, "<V xsi:nil='true'/>"},
      {object, "<V id='x'/>"},
      {variant, "<V VariantType='Colour'/>"},
      {variant, "<V xsi:type='dateTime'>2024-13-1</V>"},
  };
  for (const auto& [type, content] : refused) {
    EXPECT_THAT(Read(type, std::string("\n") + content), HasSubstr(" (element \"V\", line 2)")) << content;
  }
}

TEST(EventValues, APasswordIsNotWrittenInTheClear) {
  // The text has a character outside ASCII, so the way back also checks that its encoding survives
  // the cipher.
  const std::string xml = Written(
      [](IKVSAXWriter& writer) { return writer.WriteEncryptedBSTR(member, CComBSTR(u"secret é"), nullptr, 0); });
  EXPECT_THAT(xml, AllOf(HasSubstr(R"(<V EncrAlgo="VR8-EncryptPasswordDB">)"), Not(HasSubstr("secret"))));
  EXPECT_EQ(Read(SAXValueType::encipheredString, xml), "8:secret é");
}

TEST(EventValues, OnlyNullMembersAreOmitted) {
  // The script returns only the result of its last call and drops the others, so what was written
  // has to be judged by the text.
  const auto nulls = [](IKVSAXWriter& writer) {
    writer.WriteString(CComBSTR(u"S"), nullptr, nullptr, 0);
    writer.WriteEncryptedBSTR(CComBSTR(u"P"), nullptr, nullptr, 0);
    writer.StartElement(CComBSTR(u"Formula"), nullptr, 0);
    writer.WriteString(CComBSTR(u"ID"), nullptr, nullptr, 0);
    writer.EndElement(CComBSTR(u"Formula"), nullptr);
    writer.WriteObjectItem(CComBSTR(u"Item"), nullptr, -1, nullptr, 0);
    return writer.WriteObject(CComBSTR(u"O"), nullptr, nullptr, 0);
  };
  // Stays the same with and without the flag: the null ID inside the Formula and the null
  // collection item are written in both cases. The string, the password and the object directly
  // under the root disappear when nulls are omitted.
  const std::string kept = R"(<Formula><ID xsi:nil="true"/></Formula><Item/>)";
  EXPECT_EQ(Written(nulls, xmlOmitNullValues), kept);
  EXPECT_EQ(Written(nulls), R"(<S xsi:nil="true"/><P EncrAlgo="VR8-EncryptPasswordDB"/>)" + kept + "<O/>");
}

TEST(EventValues, ANumberWithoutATextFailsTheSaveAndNamesItsElement) {
  // NaN has no text form. The writer's failure has to reach the caller of SaveXml as
  // DISP_E_OVERFLOW, with the element's name in the description.
  const auto source =
      MakeObject<Source>([](IKVSAXWriter& writer) { return writer.WriteDouble(member, NAN, nullptr, 0); });
  std::string text;
  EXPECT_EQ(SaveXml(source, text), DISP_E_OVERFLOW);
  EXPECT_THAT(LastErrorDescription(), HasSubstr(R"((element "V"))"));
}

TEST(XmlFiles, ASaveReplacesTheFileWholeOrNotAtAll) {
  namespace fs = std::filesystem;
  // The process id keeps test programs that run at the same time out of each other's folder.
  const fs::path folder = fs::path(testing::TempDir()) / ("tavrin-files-" + std::to_string(getpid()));
  const fs::path file = folder / "report.xml";
  const fs::path link = folder / "link.xml";
  const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  fs::create_directory(folder);
  std::ofstream(file) << "old";
  // Narrower than the usual default, so a save that puts a new file in place of the old one shows
  // whether it carries the permissions over.
  fs::permissions(file, ownerOnly);
  fs::create_symlink(file, link);
  const auto holding = [](LPCOLESTR text) {
    return MakeObject<Source>(
        [text](IKVSAXWriter& writer) { return writer.WriteString(member, CComBSTR(text), nullptr, 0); });
  };
  const auto content = [&] { return (std::ostringstream() << std::ifstream(file).rdbuf()).str(); };

  // U+0001 is not allowed in XML 1.0, so the save fails while it writes. The old content must
  // still be there afterwards.
  EXPECT_EQ(SaveXmlFile(holding(u"\x01"), link), E_INVALIDARG);
  EXPECT_EQ(content(), "old");
  // Saves through the link but reads through the file's own path, so the new text must have
  // reached the file the link points to, not replaced the link.
  EXPECT_EQ(SaveXmlFile(holding(u"new"), link), S_OK);
  EXPECT_THAT(content(), HasSubstr("<V>new</V>"));
  EXPECT_EQ(fs::status(file).permissions(), ownerOnly);

  // A folder cannot be replaced by a file, so this save has to fail too.
  EXPECT_TRUE(FAILED(SaveXmlFile(holding(u"new"), folder)));
  CComPtr<IUnknown> loaded;
  EXPECT_TRUE(FAILED(LoadXmlFile(folder / "missing.xml", loaded)));
  EXPECT_THAT(LastErrorDescription(), HasSubstr("missing.xml"));
  // Counts the folder, the file and the link. A temporary file left behind by one of the saves
  // would make it four.
  EXPECT_EQ(fs::remove_all(folder), 3U);
}

}  // namespace
}  // namespace tavrin::test
