/*
 * Tests the functions that the library exports for COM: handing out class factories, telling
 * whether it can be unloaded, and writing or removing its registration. The fixture loads the
 * library itself and finds each export by name, so the calls take the way a COM host would. A
 * scratch registry receives the keys, and tests read them back with Value or search the whole
 * text. The registration tests build on this order: register, check, unregister, check again.
 */
#include <thread>

#include "servers/counter_server.h"
#include "support/objects.h"
#include "support/scratch_registry.h"
#include "tavrin/library_ids.h"
#include "tavrin/model/formats/border.h"
#include "tavrin/model/structure/report_definition.h"
#include "tavrin/model/structure/report_document.h"
#include "tavrin/platform/module.h"
#include "tavrin/platform/registry.h"

namespace tavrin::test {
namespace {

class EntryPoints : public testing::Test {
 protected:
  // Registration removes the keys that this process has for itself, which other tests need.
  ~EntryPoints() override { RegisterServerForProcess(ModulePath(module.get()).c_str()); }

  // Looks up an entry point without parameters at each call and runs it, giving its result back
  // unchecked so that a test can expect S_FALSE.
  HRESULT Run(const char* entryPoint) const { return FindExport<HRESULT()>(module.get(), entryPoint)(); }

  // The interface is fixed to IClassFactory, while the out-pointer is passed on as given, so a
  // test can hand in null.
  HRESULT GetFactory(REFCLSID classId, void** factory) const {
    return FindExport<HRESULT(REFCLSID, REFIID, void**)>(module.get(), "DllGetClassObject")(classId, IClassFactory::iid,
                                                                                            factory);
  }

  // Without a name this reads the default value of the key. A value that cannot be read gives an
  // empty Text.
  static Text Value(const std::u16string& key, LPCOLESTR name = nullptr) {
    const auto text = ReadRegistryText(key, name);
    return text ? Text(ToUtf8(*text)) : Text();
  }

  static std::u16string ClassKey(REFCLSID classId) { return u"CLSID\\" + GuidText(classId); }

  // Declared before the module, so the scratch registry exists when the library is loaded and goes
  // away only after the module does.
  const ScratchRegistry registry{};
  const LoadedModule module{LoadLibraryW(ToUtf16(TAVRIN_LIBRARY).c_str())};
};

// The answer of DllCanUnloadNow follows two things, references to factories and server locks, and
// the test changes them one at a time.
TEST_F(EntryPoints, HandOutOneFactoryForEachClassAndCountItsHolders) {
  CComPtr<IClassFactory> first;
  CComPtr<IClassFactory> second;
  EXPECT_EQ(GetFactory(CLSID_Border, nullptr), E_POINTER);
  // An interface identifier stands in for a class that the library does not serve.
  EXPECT_EQ(GetFactory(IKVXBorder::iid, first.OutVoid()), CLASS_E_CLASSNOTAVAILABLE);
  // The two failed requests above must not have counted as holders.
  EXPECT_EQ(Run("DllCanUnloadNow"), S_OK);

  Ok(GetFactory(CLSID_Border, first.OutVoid()));
  // Asks from a second thread, since the factory must be shared between threads. The join makes
  // the pointer ready for the comparison.
  std::thread([&] { GetFactory(CLSID_Border, second.OutVoid()); }).join();
  EXPECT_EQ(first, second);
  EXPECT_EQ(Run("DllCanUnloadNow"), S_FALSE);
  Ok(first->LockServer(TRUE));
  first = second = nullptr;
  // Both references are gone by now, so only the lock holds the library.
  EXPECT_EQ(Run("DllCanUnloadNow"), S_FALSE);

  Ok(GetFactory(CLSID_Border, first.OutVoid()));
  // The lock is released through a newly requested factory, so it belongs to the library and not
  // to the factory that took it.
  Ok(first->LockServer(FALSE));
  CComPtr<IClassFactory> refused;
  // A refused creation must leave no object counted, or the last check would not give S_OK.
  EXPECT_EQ(first->CreateInstance(nullptr, IClassFactory::iid, refused.OutVoid()), E_NOINTERFACE);
  first = nullptr;
  EXPECT_EQ(Run("DllCanUnloadNow"), S_OK);
}

// Border stands for a class with a ProgID and ReportDocument for one without: the latter gets its
// class key but neither a ProgID value nor a key under that name.
TEST_F(EntryPoints, RegistrationWritesTheKeysAndUnregistrationRemovesThem) {
  Ok(Run("DllRegisterServer"));
  const std::u16string border = ClassKey(CLSID_Border);
  EXPECT_EQ(Value(border), "Border Class");
  EXPECT_EQ(Value(border + u"\\ProgID"), "KorvelZorudur.Border");
  EXPECT_EQ(Value(border + u"\\InprocServer32"), ToUtf8(ModulePath(module.get())));
  EXPECT_EQ(Value(border + u"\\InprocServer32", u"ThreadingModel"), "Both");
  EXPECT_EQ(Value(border + u"\\TypeLib"), ToUtf8(GuidText(LIBID_KorvelZorudurCorvaneLib)));
  EXPECT_EQ(Value(border + u"\\Version"), "13.0");
  EXPECT_EQ(Value(u"KorvelZorudur.Border"), "Border Class");
  EXPECT_EQ(Value(u"KorvelZorudur.Border\\CLSID"), ToUtf8(GuidText(CLSID_Border)));
  EXPECT_EQ(Value(ClassKey(CLSID_ConditionFormula)), "C0nditionFormula Class");
  EXPECT_EQ(Value(ClassKey(CLSID_ReportDocument)), "ReportDocument Class");
  EXPECT_EQ(Value(ClassKey(CLSID_ReportDocument) + u"\\ProgID"), std::nullopt);
  EXPECT_EQ(Value(u"KorvelZorudur.ReportDocument"), std::nullopt);
  EXPECT_THAT(registry.Text(), testing::HasSubstr(ToUtf8(border) + "\\Programmable"));

  Ok(Run("DllUnregisterServer"));
  // Keys of classes are named by a GUID in braces, so a registry text without an opening brace has
  // none of them left.
  EXPECT_THAT(registry.Text(), testing::Not(testing::HasSubstr("{")));
}

// The path of another server is planted under a class in the 32-bit view. Unregistering must find
// it there and have that server register itself. The file name has quotes, blanks, a semicolon and
// a dollar expression, which a path pasted into a shell command would not survive.
TEST_F(EntryPoints, UnregistrationRegistersTheServerOfTheOtherViewAgainWhateverItsPath) {
  // Longer than any buffer of a fixed size would hold.
  const std::filesystem::path folder = registry.folder / std::string(200, 'f') / std::string(200, 'g') /
                                       std::string(200, 'h') / std::string(200, 'i') / std::string(200, 'j');
  const std::filesystem::path other = folder / "a \"quoted\" $(name); of a server.so";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(COUNTER_SERVER, other);
  const std::u16string path = ToUtf16(other.native());
  RegistryKey key;
  const std::u16string name = ClassKey(CLSID_ReportDefinition) + u"\\InprocServer32";
  ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, name.c_str(), 0, nullptr, 0, KEY_WRITE | KEY_WOW64_32KEY, nullptr,
                            key.Out(), nullptr),
            ERROR_SUCCESS);
  // The size counts bytes and includes the terminating zero that a REG_SZ value should have.
  ASSERT_EQ(RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                           static_cast<DWORD>((path.size() + 1) * sizeof(OLECHAR))),
            ERROR_SUCCESS);

  Ok(Run("DllUnregisterServer"));
  // The counter server has a class of its own, so this key shows that the server at the odd path
  // really ran its registration.
  EXPECT_EQ(Value(ClassKey(counterClassId) + u"\\InprocServer32"), other.native());
}

}  // namespace
}  // namespace tavrin::test
