/*
 * These tests cover classes that stand beside the main object model: byte data, connection details
 * and running totals. Byte data is filled from and read back into plain strings, then sent through
 * saving, loading, cloning and comparison. Cases that involve XML run over both XML paths, which
 * must agree. The last test makes objects that refer to themselves and checks that operations on
 * them fail instead of never ending.
 */
#include <numeric>
#include <set>

#include "support/catalogue.h"
#include "tavrin/siblings/byte_data.h"
#include "tavrin/siblings/connection_infos.h"
#include "tavrin/siblings/data_definition.h"

namespace tavrin::test {
namespace {

using testing::HasSubstr;

CComPtr<IKVXByteData> Holding(std::string_view bytes) {
  CComVariant array;
  // The lower bound is 1, so the object must go by the array's own bounds. The bytes are then
  // copied straight into the array, which has exactly their size.
  array.parray = SafeArrayCreateVector(VT_UI1, 1, static_cast<ULONG>(bytes.size()));
  array.vt = VT_ARRAY | VT_UI1;
  std::ranges::copy(bytes, static_cast<char*>(array.parray->pvData));
  auto data = Create<IKVXByteData>(CLSID_ByteData);
  Ok(data->put_Bytes(array));
  return data;
}

std::string BytesOf(const CComPtr<IKVXByteData>& data) {
  const CComVariant array = Read(data, &IKVXByteData::get_Bytes);
  // An empty variant has no array to read, so it must be caught before parray is used.
  if (array.vt == VT_EMPTY) return {};
  return {static_cast<char*>(array.parray->pvData), array.parray->rgsabound->cElements};
}

TEST(Siblings, ShareNoClassNameWithEachOtherOrTheModel) {
  std::set<std::string> names;
  for (const ClassType& type : AllClasses()) EXPECT_TRUE(names.insert(type.name).second) << type.name;
}

TEST(ByteData, IsSavedAsBase64) {
  // One, two and three bytes in the last group give two, one and no padding signs. The last case
  // has a zero byte and needs both + and /, the characters outside letters and digits.
  const std::pair<std::string, std::string> cases[] = {
      {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{'\0', '\xFF', '\xFE', '\xFB'}, "AP/++w=="}};
  for (const auto& [bytes, text] : cases) {
    for (const XmlPath path : bothPaths) EXPECT_EQ(MembersXml(Holding(bytes), path), "<Bytes>" + text + "</Bytes>");
  }
}

TEST(ByteData, CarriesEveryByteAndTellsOneFromAnother) {
  std::string bytes(256, '\0');
  std::iota(bytes.begin(), bytes.end(), '\0');
  const auto data = Holding(bytes);
  EXPECT_EQ(BytesOf(CloneOf(data)), bytes);
  for (const XmlPath path : bothPaths) EXPECT_EQ(BytesOf(Reloaded(data, {path})), bytes);
  EXPECT_TRUE(AreEqual(data, Holding(bytes)));
  // Only the last byte changes and the length stays equal, so the comparison has to reach the end.
  bytes.back() = 'x';
  EXPECT_FALSE(AreEqual(data, Holding(bytes)));
}

TEST(ByteData, RefusesWhatIsNoBytesAndKeepsItsOwn) {
  for (const XmlPath path : bothPaths) {
    const auto data = Holding("");
    // White space between the groups is skipped: "Zm9v" gives foo and "Yg==" gives b.
    Ok(LoadMembers(data, "<Bytes>\n Zm9v\n Yg==\n</Bytes>", path));
    EXPECT_EQ(data->put_Bytes(CComVariant(u"text")), DISP_E_TYPEMISMATCH);
    // Missing or surplus padding, data after padding and characters outside the alphabet are all
    // refused. The bytes loaded before must survive every attempt.
    for (const std::string text : {"Zg", "Zg=", "Z===", "Zm9v=", "Zg==Zg==", "Zm9!", "Zm9ü"}) {
      EXPECT_EQ(LoadMembers(data, "<Bytes>" + text + "</Bytes>", path), E_INVALIDARG) << text;
      EXPECT_THAT(LastErrorDescription(), HasSubstr("base64"));
    }
    EXPECT_EQ(BytesOf(data), "foob");
  }
}

TEST(ConnectionInfo, SavesNoPasswordInTheClear) {
  const auto logon = Create<IKVXConnectionInfo>(CLSID_ConnectionInfo);
  Ok(logon->put_Password(CComBSTR(u"opensesame")));
  for (const XmlPath path : bothPaths) EXPECT_THAT(SavedXml(logon, {path}), Not(HasSubstr("opensesame")));
}

TEST(RunningTotalField, ThatHoldsItselfFailsACloneAComparisonAndASave) {
  const auto one = Create<IKVXRunningTotalField>(CLSID_RunningTotalField);
  const auto other = Create<IKVXRunningTotalField>(CLSID_RunningTotalField);
  // Each total now summarizes itself, so following the field would never reach an end.
  for (const auto& total : {one, other}) Ok(total->put_SummarizedField(total));

  CComPtr<IKVXField> clone;
  VARIANT_BOOL equal = VARIANT_FALSE;
  std::string xml;
  EXPECT_EQ(one->Clone(VARIANT_TRUE, clone.Out()), E_FAIL);
  EXPECT_EQ(one->Equals(other, &equal), E_FAIL);
  for (const XmlPath path : bothPaths) EXPECT_EQ(SaveXml(one, xml, {path}), E_FAIL);

  // Each object holds a reference to itself, so without this step the counts would never fall to
  // zero.
  for (const auto& total : {one, other}) Ok(total->put_SummarizedField(nullptr));
}

}  // namespace
}  // namespace tavrin::test
