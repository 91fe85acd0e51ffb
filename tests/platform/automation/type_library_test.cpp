/*
 * Loads type libraries out of a server and reads their types, members and registrations back
 * through ITypeLib and ITypeInfo. The helpers form a chain: Load opens a library, TypeOf picks a
 * type by GUID, Follow and Implemented step to the types it refers to, and Attributes, Function
 * and Documentation read what is there. ShapeLib refers to types in BaseLib, and such imports are
 * found through the registry, so tests that follow them call RegisterBaseLibrary first. The
 * fixture supplies a scratch registry; the font test at the end does without one.
 */
#include <gmock/gmock.h>

#include <latch>
#include <thread>

#include "servers/shape_types.h"
#include "support/loaded_servers.h"
#include "support/scratch_registry.h"
#include "tavrin/platform/font.h"
#include "tavrin/platform/module.h"
#include "tavrin/platform/registry.h"
#include "tavrin/platform/text.h"

namespace tavrin::test {
namespace {

using testing::ElementsAre;

// The u"" prefix lends its encoding to the narrow literal that the macro gives, so the whole path
// becomes one UTF-16 literal. IsLoaded takes the macro in its narrow form.
constexpr LPCOLESTR serverPath = u"" SHAPE_SERVER;
// The getter and the putter of Fill share this id, which is why the tests tell them apart by
// function index and invkind.
constexpr DISPID fillId = 0x60020001;
constexpr DISPID cloneId = 0x60030001;

// A suffix such as \2 after the path picks one library of several in the server. Without a suffix
// the first is loaded, which is ShapeLib here.
CComPtr<ITypeLib> Load(LPCOLESTR path = serverPath) {
  CComPtr<ITypeLib> library;
  Check(LoadTypeLib(path, library.Out()));
  return library;
}

// BaseLib is loaded with the \2 suffix but registered under the plain server path. A later lookup
// by id must therefore pick it out of the server's libraries, not take the first one.
void RegisterBaseLibrary() { Check(RegisterTypeLib(Load(u"" SHAPE_SERVER "\\2"), serverPath, nullptr)); }

CComPtr<ITypeInfo> TypeOf(ITypeLib* library, const TypeDescription& type) {
  CComPtr<ITypeInfo> info;
  Check(library->GetTypeInfoOfGuid(type.guid, info.Out()));
  return info;
}

// The type as the server's own objects have it, while the caller keeps the server loaded.
CComPtr<ITypeInfo> ServersOwn(HMODULE server, const TypeDescription& type) {
  CComPtr<ITypeLib> library;
  // Asking the export directly goes round LoadTypeLib, whose libraries keep the server loaded. The
  // test of unloading below depends on this difference.
  Check(FindExport<decltype(DllGetTypeLib)>(server, "DllGetTypeLib")(0, library.Out()));
  return TypeOf(library, type);
}

CComPtr<ITypeInfo> Follow(ITypeInfo* info, HREFTYPE reference) {
  CComPtr<ITypeInfo> referred;
  Check(info->GetRefTypeInfo(reference, referred.Out()));
  return referred;
}

// Index 0 leads to the base interface, or to a class's first interface. Index -1 asks a dual
// interface's dispatch view for its other half, the view with declared vtable slots.
CComPtr<ITypeInfo> Implemented(ITypeInfo* info, int index) {
  HREFTYPE reference = 0;
  Check(info->GetRefTypeOfImplType(index, &reference));
  return Follow(info, reference);
}

// Works for a library and for a type, since -1 means the thing itself in both: the library for
// ITypeLib, the type for ITypeInfo. Help is appended after a colon when there is some, so the
// results look like "Fill: get" or plain "BaseLib".
template <class Source>
std::string Documentation(const CComPtr<Source>& source, int member = -1) {
  CComBSTR name;
  CComBSTR help;
  Check(source->GetDocumentation(member, name.Out(), help.Out(), nullptr, nullptr));
  return ToUtf8(name.view()) + (help ? ": " + ToUtf8(help.view()) : "");
}

// The copy is shallow and the original is released before returning. Callers may use plain fields
// such as the GUID, flags and counts, but must not follow a pointer inside the copy.
TYPEATTR Attributes(ITypeInfo* info) {
  TYPEATTR* attributes = nullptr;
  Check(info->GetTypeAttr(&attributes));
  const TYPEATTR copy = *attributes;
  info->ReleaseTypeAttr(attributes);
  return copy;
}

// The deleter hands the descriptor back to the type that gave it, as ITypeInfo requires. It
// captures a bare pointer without adding a reference, so the caller has to keep the type alive
// longer than the result.
std::shared_ptr<FUNCDESC> Function(ITypeInfo* info, UINT index) {
  FUNCDESC* function = nullptr;
  Check(info->GetFuncDesc(index, &function));
  return {function, [info](FUNCDESC* used) { info->ReleaseFuncDesc(used); }};
}

// The number that a member gives, or the failure.
LONG Ask(ITypeInfo* info, LPCOLESTR name) {
  DISPID id = 0;
  DISPPARAMS none = {};
  CComVariant result;
  HRESULT hr = info->GetIDsOfNames(&name, 1, &id);
  // Both flags are passed so that one helper can call a method or read a property.
  if (hr == S_OK) hr = info->Invoke(info, id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr);
  // Numbers and failures share one LONG. Failure codes are negative too, so tests compare with an
  // exact value such as -7 and don't test the sign.
  return hr == S_OK ? result.lVal : hr;
}

// GoogleTest builds a new fixture for each test, so a registration made in one doesn't carry over.
// AMissingImportStopsOnlyWhatNeedsIt needs BaseLib to be unregistered when it starts.
class TypeLibraries : public testing::Test {
  ScratchRegistry scratch_;
};

TEST_F(TypeLibraries, HoldTheirListedTypesThenThoseReachedButNoneOfAnotherLibrary) {
  const auto listing = [](const CComPtr<ITypeLib>& library) {
    std::vector<std::string> lines;
    // Index -1 is the library's own line. The count is unsigned, and without the cast -1 would
    // turn into the largest UINT and the loop would end before its first round.
    for (int i = -1; i < static_cast<int>(library->GetTypeInfoCount()); ++i) lines.push_back(Documentation(library, i));
    return lines;
  };
  EXPECT_THAT(listing(Load()),
              ElementsAre("ShapeLib: 100% shapes", "Box: Box Class", "IRing: IRing Interface", "IBox: IBox Interface"));
  EXPECT_THAT(listing(Load(u"" SHAPE_SERVER "\\2")),
              ElementsAre("BaseLib", "IShape: IShape Interface", "IRound: A twin of IShape.", "FillEnum"));

  CComPtr<ITypeInfo> info;
  // IShape is the base of IBox but belongs to BaseLib, so ShapeLib doesn't hand it out by GUID.
  EXPECT_EQ(Load()->GetTypeInfoOfGuid(shapeType.guid, info.Out()), TYPE_E_ELEMENTNOTFOUND);
  // ShapeLib has three types with indexes 0 to 2, so 3 is the first one past the end.
  EXPECT_EQ(Load()->GetTypeInfo(3, info.Out()), TYPE_E_ELEMENTNOTFOUND);
  // The suffix counts from 1, so 0 is refused like the 3 that lies past the last library. The
  // other two paths are a missing file and a real library without type information.
  for (const LPCOLESTR path : {u"" SHAPE_SERVER "\\3", u"" SHAPE_SERVER "\\0", u"/missing.so", u"libm.so.6"}) {
    CComPtr<ITypeLib> library;
    EXPECT_EQ(LoadTypeLib(path, library.Out()), TYPE_E_CANTLOADLIBRARY) << ToUtf8(path);
  }
}

TEST_F(TypeLibraries, DescribeClassesAndEnumerations) {
  const auto box = TypeOf(Load(), boxClass);
  EXPECT_EQ(Attributes(box).typekind, TKIND_COCLASS);
  EXPECT_EQ(Attributes(box).wTypeFlags, TYPEFLAG_FCANCREATE);
  EXPECT_EQ(Attributes(box).cImplTypes, 2);
  EXPECT_EQ(Attributes(Implemented(box, 0)).guid, boxType.guid);
  for (const UINT index : {0, 1}) {
    INT flags = -1;
    EXPECT_EQ(box->GetImplTypeFlags(index, &flags), S_OK);
    EXPECT_EQ(flags, index == 0 ? IMPLTYPEFLAG_FDEFAULT : 0);
  }

  const auto fill = TypeOf(Load(u"" SHAPE_SERVER "\\2"), fillType);
  EXPECT_EQ(Attributes(fill).cVars, 2);
  // The descriptor belongs to the type and goes back through ReleaseVarDesc. lpvarValue shares a
  // union with an offset and may be read because varkind is VAR_CONST.
  VARDESC* solid = nullptr;
  ASSERT_EQ(fill->GetVarDesc(1, &solid), S_OK);
  EXPECT_EQ(solid->varkind, VAR_CONST);
  EXPECT_EQ(solid->lpvarValue->lVal, -7);
  EXPECT_EQ(Documentation(fill, solid->memid), "fillSolid: One colour.");
  fill->ReleaseVarDesc(solid);
}

TEST_F(TypeLibraries, ShowADualInterfaceAsALateBoundCallerSeesIt) {
  RegisterBaseLibrary();
  for (const TypeDescription* type : {&boxType, &ringType}) {
    const auto info = TypeOf(Load(), *type);
    const TYPEATTR attributes = Attributes(info);
    EXPECT_EQ(attributes.typekind, TKIND_DISPATCH);
    EXPECT_EQ(attributes.wTypeFlags, TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE | (type->hidden ? TYPEFLAG_FHIDDEN : 0));
    // The dispatch view counts inherited functions: seven from IUnknown and IDispatch, three from
    // IShape and two of its own. Indexes 0 to 6 are the COM plumbing, 7 to 9 IShape's, 10 and 11
    // the type's own.
    EXPECT_EQ(attributes.cFuncs, 7 + 3 + 2);
    EXPECT_EQ(Attributes(Implemented(info, 0)).guid, IDispatch::iid);
    EXPECT_EQ(Function(info, 6)->wFuncFlags, FUNCFLAG_FRESTRICTED);

    // In this view the out parameter has become the return value, so the getter has no parameters
    // and returns the enumeration itself. Following that type leads into BaseLib, which works
    // because it was registered above.
    const auto get = Function(info, 8);
    EXPECT_EQ(get->memid, fillId);
    EXPECT_EQ(get->cParams, 0);
    ASSERT_EQ(get->elemdescFunc.tdesc.vt, VT_USERDEFINED);
    EXPECT_EQ(Documentation(Follow(info, get->elemdescFunc.tdesc.hreftype)), "FillEnum");
    const auto put = Function(info, 9);
    EXPECT_EQ(put->memid, fillId);
    EXPECT_EQ(put->invkind, INVOKE_PROPERTYPUT);
    EXPECT_EQ(put->elemdescFunc.tdesc.vt, VT_VOID);
    // A search by id meets the getter before the putter, so the shared id gives the getter's help.
    EXPECT_EQ(Documentation(info, fillId), "Fill: get");
    FUNCDESC* beyond = nullptr;
    EXPECT_EQ(info->GetFuncDesc(12, &beyond), TYPE_E_ELEMENTNOTFOUND);
  }
}

TEST_F(TypeLibraries, ShowADualInterfacesSlotsAsDeclared) {
  RegisterBaseLibrary();
  // Crosses from the dispatch view to the vtable view, where functions keep their HRESULT and
  // their out parameters.
  const auto info = Implemented(TypeOf(Load(), boxType), -1);
  EXPECT_EQ(Attributes(info).typekind, TKIND_INTERFACE);
  // Here the function count covers the type's own two functions, while the vtable size includes
  // inherited slots: 12 pointers of 8 bytes, 96 in all. Clone is own function 1 after ten
  // inherited slots, hence slot 11 at offset 88.
  EXPECT_EQ(Attributes(info).cFuncs, 2);
  EXPECT_EQ(Attributes(info).cbSizeVft, 12 * 8);
  EXPECT_EQ(Attributes(Implemented(info, 0)).guid, shapeType.guid);
  EXPECT_EQ(Attributes(Implemented(info, 0)).typekind, TKIND_INTERFACE);

  const auto clone = Function(info, 1);
  EXPECT_EQ(clone->memid, cloneId);
  EXPECT_EQ(clone->oVft, 11 * 8);
  EXPECT_EQ(clone->elemdescFunc.tdesc.vt, VT_HRESULT);
  ASSERT_EQ(clone->cParams, 2);
  const auto& [deepType, deep] = clone->lprgelemdescParam[0];
  EXPECT_EQ(deepType.vt, VT_BOOL);
  // This has to hold before the next line, since pparamdescex is meaningful when
  // PARAMFLAG_FHASDEFAULT is set.
  ASSERT_EQ(deep.wParamFlags, PARAMFLAG_FIN | PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT);
  EXPECT_EQ(deep.pparamdescex->varDefaultValue.boolVal, VARIANT_TRUE);
  const auto& [resultType, result] = clone->lprgelemdescParam[1];
  EXPECT_EQ(result.wParamFlags, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL);
  // The result is a pointer to an interface pointer, so two steps through lptdesc pass both
  // pointers and reach the type that carries the reference.
  EXPECT_EQ(Attributes(Follow(info, resultType.lptdesc->lptdesc->hreftype)).guid, boxType.guid);

  // Clone has three names: its own, Deep and pVal. Room for two yields a count of 2 and the first
  // two names; room for four yields 3 and leaves the last entry null.
  for (const UINT capacity : {2, 4}) {
    BSTR names[4] = {};
    UINT count = 0;
    ASSERT_EQ(info->GetNames(cloneId, names, capacity, &count), S_OK);
    EXPECT_EQ(count, std::min(capacity, 3U));
    std::u16string all;
    for (BSTR name : names) {
      all += TextView(name);
      SysFreeString(name);
    }
    EXPECT_EQ(ToUtf8(all), capacity == 2 ? "CloneDeep" : "CloneDeeppVal");
  }
}

TEST_F(TypeLibraries, AMissingImportStopsOnlyWhatNeedsIt) {
  // BaseLib is left unregistered on purpose until the middle of the test.
  const auto box = TypeOf(Load(), boxType);
  const auto ring = TypeOf(Load(), ringType);
  EXPECT_EQ(Ask(box, u"corners"), 4);
  EXPECT_EQ(Ask(box, u"FILL"), -7);
  EXPECT_EQ(Ask(Implemented(box, -1), u"Fill"), -7);
  EXPECT_EQ(Ask(box, u"Release"), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(Ask(ring, u"Corners"), 4);
  EXPECT_EQ(Ask(ring, u"Fill"), TYPE_E_LIBNOTREGISTERED);
  RegisterBaseLibrary();
  // The same ring object that failed above now succeeds, so a failed import must not be
  // remembered.
  EXPECT_EQ(Ask(ring, u"Fill"), -7);
}

TEST_F(TypeLibraries, ThreadsRaceToResolveAnImport) {
  RegisterBaseLibrary();
  const auto ring = TypeOf(Load(), ringType);
  constexpr int threadCount = 4;
  std::latch start(threadCount);
  // Declared after the latch and ring, which the threads use by reference. Destruction runs
  // backwards, so the jthreads join before either of them goes away.
  std::vector<std::jthread> threads;
  threads.reserve(threadCount);
  for (int i = 0; i < threadCount; ++i) {
    threads.emplace_back([&] {
      // Holds each thread until all four have arrived, so that their first lookups overlap.
      start.arrive_and_wait();
      EXPECT_EQ(Ask(ring, u"Fill"), -7);
      EXPECT_EQ(Documentation(Follow(ring, Function(ring, 8)->elemdescFunc.tdesc.hreftype)), "FillEnum");
    });
  }
}

TEST_F(TypeLibraries, ALoadedTypeHoldsItsServer) {
  // The library pointer is a temporary and is gone after this line, which leaves the type alone to
  // keep the server loaded.
  auto box = TypeOf(Load(), boxType);
  EXPECT_TRUE(IsLoaded(SHAPE_SERVER));
  box = nullptr;
  EXPECT_FALSE(IsLoaded(SHAPE_SERVER));
}

TEST_F(TypeLibraries, AServersOwnTypeNeverHoldsItAndOutlivesIt) {
  RegisterBaseLibrary();
  LoadedModule server(LoadLibraryW(serverPath));
  const auto ring = ServersOwn(server.get(), ringType);
  // Invoked while the server is still loaded. After the reset below, the test reads names and help
  // texts alone.
  EXPECT_EQ(Ask(ring, u"Fill"), -7);
  server.reset();
  EXPECT_FALSE(IsLoaded(SHAPE_SERVER));
  EXPECT_EQ(Documentation(ring), "IRing: IRing Interface");
  EXPECT_EQ(Documentation(ring, fillId), "Fill: get");
}

TEST_F(TypeLibraries, AreFoundByIdFromRegistrationToUnregistration) {
  const auto find = [](REFGUID id, WORD major, WORD minor, LCID locale) {
    CComPtr<ITypeLib> library;
    const HRESULT hr = LoadRegTypeLib(id, major, minor, locale, library.Out());
    // The comma makes Check run before the library is read. Just the missing registration becomes
    // "none"; any other failure reaches Check.
    return hr == TYPE_E_LIBNOTREGISTERED ? "none" : (Check(hr), Documentation(library));
  };
  const auto interfaceName = [](const TypeDescription& type) {
    return ToUtf8(ReadRegistryText(std::u16string(u"Interface\\").append(GuidText(type.guid))).value_or(u"none"));
  };
  RegisterBaseLibrary();
  ASSERT_EQ(RegisterTypeLib(Load(), serverPath, nullptr), S_OK);
  // Version and locale are written in hexadecimal without leading zeros, so locale 0x409 becomes
  // the subkey 409.
  const std::u16string key = u"TypeLib\\{00000001-51A9-4E00-8001-020304050607}\\1.0";
  EXPECT_EQ(ReadRegistryText(key), u"100% shapes");
  EXPECT_EQ(ReadRegistryText(key + u"\\409\\win64"), serverPath);
  EXPECT_EQ(interfaceName(boxType), "IBox");
  // The major version must match exactly, and the registered minor version must be at least the
  // one asked for: 1.0 satisfies 1.0 but neither 1.1 nor 2.0. Locale 0 finds the library as well.
  EXPECT_EQ(find(baseLibraryId, 1, 0, 0x409), "BaseLib");
  EXPECT_EQ(find(baseLibraryId, 1, 0, 0), "BaseLib");
  EXPECT_EQ(find(baseLibraryId, 1, 1, 0x409), "none");
  EXPECT_EQ(find(baseLibraryId, 2, 0, 0x409), "none");

  // The second round finds nothing left to remove and must still succeed.
  for (int round = 0; round < 2; ++round) EXPECT_EQ(UnRegisterTypeLib(shapeLibraryId, 1, 0, 0x409, SYS_WIN64), S_OK);
  EXPECT_EQ(find(shapeLibraryId, 1, 0, 0x409), "none");
  EXPECT_EQ(interfaceName(boxType), "none");
  // IShape was registered by BaseLib, so removing ShapeLib has to leave it in place.
  EXPECT_EQ(interfaceName(shapeType), "IShape");

  CComPtr<ITypeLib> later;
  // 0x1A has a letter among its hexadecimal digits, so a lookup that read versions as decimal
  // numbers would miss it. The request for 1.0 below must accept this higher minor version.
  const TypeLibraryDescription laterVersion = {.guid = shapeLibraryId, .minorVersion = 0x1A};
  ASSERT_EQ(CreateTypeLibFromDescription(&laterVersion, later.Out()), S_OK);
  ASSERT_EQ(RegisterTypeLib(later, serverPath, nullptr), S_OK);
  EXPECT_EQ(find(shapeLibraryId, 1, 0, 0x409), "ShapeLib: 100% shapes");
}

TEST(StandardFont, AnswersForItsNamesAndItsType) {
  CComPtr<IFontDisp> font;
  const FONTDESC description = {};
  ASSERT_EQ(OleCreateFontIndirect(&description, IFontDisp::iid, font.OutVoid()), S_OK);
  std::vector<DISPID> ids;
  for (const LPCOLESTR name :
       {u"name", u"Size", u"Bold", u"Italic", u"Underline", u"StrikeThrough", u"Weight", u"Charset", u"Clone"}) {
    // The result is ignored because Clone is meant to fail. Its entry then shows DISPID_UNKNOWN in
    // place of the 0 that emplace_back put there.
    font->GetIDsOfNames(IID_NULL, &name, 1, 0, &ids.emplace_back());
  }
  EXPECT_THAT(ids, ElementsAre(0, 2, 3, 4, 5, 6, 7, 8, DISPID_UNKNOWN));

  CComPtr<ITypeInfo> info;
  EXPECT_EQ(font->GetTypeInfo(1, 0, info.Out()), DISP_E_BADINDEX);
  ASSERT_EQ(font->GetTypeInfo(0, 0, info.Out()), S_OK);
  EXPECT_EQ(Attributes(info).guid, IFontDisp::iid);
  EXPECT_EQ(Attributes(info).wTypeFlags, TYPEFLAG_FDISPATCHABLE) << "a dual type would invite calls by slot";
  // The eight properties are described as variables, not as functions, one for each of the eight
  // names found above.
  EXPECT_EQ(Attributes(info).cVars, 8);
}

}  // namespace
}  // namespace tavrin::test
