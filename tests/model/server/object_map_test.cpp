/*
 * Counts what the library offers, once by creating its classes and once by reading its type
 * library. The totals are fixed numbers, so adding or removing a class, an interface or a type
 * must be matched here.
 */
#include <algorithm>
#include <map>
#include <set>

#include "support/catalogue.h"
#include "tavrin/framework/object.h"
#include "tavrin/library_ids.h"

namespace tavrin::test {
namespace {

TEST(ObjectMap, ServesEveryClassWithItsOptionalInterfaces) {
  const std::vector<ClassType> classes = ServedClasses(LIBID_KorvelZorudurCorvaneLib);
  // Creates an object of each class and counts those that answer to the interface.
  const auto answering = [&](REFIID interfaceId) {
    return std::ranges::count_if(classes, [&](const ClassType& type) {
      CComPtr<IUnknown> answer;
      return Create<IUnknown>(type.id)->QueryInterface(interfaceId, answer.OutVoid()) == S_OK;
    });
  };
  // The ProgID must lead back to the same class, not merely exist.
  const auto hasProgId = [](const ClassType& type) {
    CLSID found = {};
    return CLSIDFromProgID(ToUtf16("KorvelZorudur." + type.name).c_str(), &found) == S_OK && found == type.id;
  };

  ASSERT_EQ(classes.size(), 112U);
  EXPECT_EQ(classes.front().name, "ReportDefinition");
  EXPECT_EQ(classes.back().name, "ExportOptionsList");
  EXPECT_EQ(std::ranges::count_if(classes, hasProgId), 67);
  EXPECT_EQ(answering(IMarshal::iid), 103);
  EXPECT_EQ(answering(ISupportErrorInfo::iid), 37);
  EXPECT_EQ(answering(ISPersistXmlContentReference::iid), 20);
  EXPECT_EQ(answering(IKVXObject::iid), 110);
}

TEST(TypeLibrary, ListsEveryTypeOnceAndNoneOfItsImports) {
  const CComPtr<ITypeLib> library = RegisteredLibrary(LIBID_KorvelZorudurCorvaneLib);
  std::map<TYPEKIND, int> kinds;
  std::set<std::string> names;
  for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
    const CComPtr<ITypeInfo> type = Read(library, &ITypeLib::GetTypeInfo, i);
    ++kinds[AttributesOf(type).typekind];
    // Insertion fails for a name seen before, which exposes a duplicate.
    EXPECT_TRUE(names.insert(NameOf(type)).second) << NameOf(type);
  }
  // The library describes 124 classes, more than the 112 served above.
  const std::map<TYPEKIND, int> expected = {
      {TKIND_DISPATCH, 116}, {TKIND_INTERFACE, 1}, {TKIND_COCLASS, 124}, {TKIND_ENUM, 85}};
  EXPECT_EQ(kinds, expected);
}

}  // namespace
}  // namespace tavrin::test
