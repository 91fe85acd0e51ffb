/*
 * Checks how a COM server is registered, found, loaded, called and unloaded on a system with
 * dlopen. Most tests use a fixture with a scratch registry: they register the counter server
 * through the tool or just for this process, or write the registry text themselves, then create a
 * counter and compare the result codes. Registrations and loaded modules are state of the process,
 * which the fixture's destructor clears for the next test. The last tests cover module loading,
 * nested initialization and the free-threaded marshaler without that fixture.
 */
#include "tavrin/platform/activation.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <latch>
#include <thread>
#include <vector>

#include "servers/counter_server.h"
#include "support/loaded_servers.h"
#include "support/scratch_registry.h"
#include "tavrin/platform/error_text.h"
#include "tavrin/platform/implements.h"
#include "tavrin/platform/module.h"
#include "tavrin/platform/registry.h"
#include "tavrin/platform/text.h"
#include "tavrin/platform/variant.h"

namespace tavrin::test {
namespace {

namespace fs = std::filesystem;
using testing::ExitedWithCode;
using testing::HasSubstr;

// Joining the narrow literal of the macro to one with a u prefix makes the whole path a UTF-16
// literal.
constexpr LPCOLESTR serverPath = u"" COUNTER_SERVER;

HRESULT RunTool(std::initializer_list<LPCOLESTR> arguments) {
  return RunRegistrationTool(arguments.begin(), static_cast<UINT>(arguments.size()));
}

HRESULT CreateByProgId(CComPtr<ICounter>& counter) {
  CLSID classId = {};
  // The odd case is deliberate: the lookup of a ProgID must ignore it.
  const HRESULT hr = CLSIDFromProgID(u"test.COUNTER", &classId);
  return FAILED(hr) ? hr : CreateInstance(classId, counter);
}

HRESULT TryToCreate() {
  CComPtr<ICounter> counter;
  return CreateInstance(counterClassId, counter);
}

// Calls the server's own export inside this process, which also undoes a registration made for the
// process; the tool, a process of its own, could not reach that.
HRESULT UnregisterHere() {
  const LoadedModule server(LoadLibraryW(serverPath));
  return FindExport<HRESULT()>(server.get(), "DllUnregisterServer")();
}

class Activation : public testing::Test {
 protected:
  // The order matters: the file goes first because some tests leave rubbish in it, then the
  // registration of this process, and at last the library, which can be unloaded once nothing uses
  // it. The scratch member is destroyed after this body and is still usable here.
  ~Activation() override {
    fs::remove(scratch.file);
    UnregisterHere();
    CoFreeUnusedLibraries();
  }

  ScratchRegistry scratch;
};

TEST_F(Activation, AServerThatTheToolRegistersIsCalledLateBoundUntilTheToolUnregistersIt) {
  // No shell may see this name, and it is longer than any customary buffer.
  const fs::path folder = scratch.folder / std::string(200, 'x') / (std::string(100, 'y') + " \"$(é)\" 100%");
  fs::create_directories(folder);
  fs::copy_file(COUNTER_SERVER, folder / "server.so");
  const std::u16string path = ToUtf16((folder / "server.so").string());

  CComPtr<ICounter> counter;
  EXPECT_EQ(CreateByProgId(counter), CO_E_CLASSSTRING);
  ASSERT_EQ(RunTool({u"/s", path.c_str()}), S_OK);
  ASSERT_EQ(CreateByProgId(counter), S_OK);

  LPCOLESTR name = u"add";
  DISPID member = 0;
  ASSERT_EQ(counter->GetIDsOfNames(IID_NULL, &name, 1, 0, &member), S_OK);
  // The amount is passed as text, so the call also shows that the server's IDispatch converts it
  // to a number.
  CComVariant amount(u"42");
  DISPPARAMS arguments = {&amount, nullptr, 1, 0};
  CComVariant total;
  ASSERT_EQ(counter->Invoke(member, IID_NULL, 0, DISPATCH_METHOD, &arguments, &total, nullptr, nullptr), S_OK);
  ASSERT_EQ(total.vt, VT_I4);
  EXPECT_EQ(total.lVal, 42);

  ASSERT_EQ(RunTool({u"/U", u"/s", path.c_str()}), S_OK);
  // Just the header line may remain, so unregistering has removed each key that registering wrote.
  EXPECT_EQ(scratch.Text(), "Tavrin registry 1\n");
  // With no child left waitpid gives -1; a running child would give 0 and an unreaped one its
  // process number.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child is left";
}

TEST_F(Activation, TheToolTellsWhyItFailed) {
  const auto expectExit = [](const char* argument, int status, const char* message) {
    // The statement runs in a child process, which execl replaces with the tool. The exit status
    // and the error output are therefore the tool's own.
    EXPECT_EXIT(execl(REGISTRATION_TOOL, "regsvr32", argument, nullptr), ExitedWithCode(status), message);
  };
  expectExit("/u", 1, "Usage");
  expectExit("/srv/missing.so", 3, "Cannot load /srv/missing.so: .*No such file");
  expectExit("libm.so.6", 4, "does not export DllRegisterServer");
  // The byte 0xFF cannot occur in UTF-8. The link gives the tool a readable name, yet the failure
  // must still come, from the real path behind it.
  fs::create_directory(scratch.folder / "\xFF");
  fs::copy_file(COUNTER_SERVER, scratch.folder / "\xFF/server.so");
  fs::create_directory_symlink("\xFF", scratch.folder / "link");
  expectExit((scratch.folder / "link/server.so").c_str(), 5, "its path is not UTF-8");
  scratch.Overwrite("rubbish\n");
  expectExit(COUNTER_SERVER, 5, "failed with 0x80040150.*damaged at line 1");
  EXPECT_EQ(RunTool({u"/s", serverPath}), E_FAIL);
}

TEST_F(Activation, RegistrationForTheProcessNeedsNoFile) {
  // A damaged file shows that neither this registration nor the lookup after it reads the registry
  // file.
  scratch.Overwrite("rubbish\n");
  ASSERT_EQ(RegisterServerForProcess(serverPath), S_OK);
  CComPtr<ICounter> counter;
  EXPECT_EQ(CreateByProgId(counter), S_OK);
  EXPECT_EQ(scratch.Text(), "rubbish\n");

  fs::remove(scratch.file);
  // Unregistering must cope with a missing file and must not create one, which the empty folder
  // proves at the end.
  ASSERT_EQ(UnregisterHere(), S_OK);
  EXPECT_EQ(CreateByProgId(counter), CO_E_CLASSSTRING);
  EXPECT_EQ(TryToCreate(), REGDB_E_CLASSNOTREG);
  EXPECT_TRUE(fs::is_empty(scratch.folder));
}

TEST_F(Activation, AClassInUseNeedsTheFileNoMore) {
  ASSERT_EQ(RunTool({u"/s", serverPath}), S_OK);
  CComPtr<ICounter> counter;
  ASSERT_EQ(CreateByProgId(counter), S_OK);
  scratch.Overwrite("rubbish\n");
  // An unknown class forces a look into the damaged file and fails, while the counter class,
  // already in use, is found without it.
  EXPECT_EQ(CreateInstance(GUID_NULL, counter), REGDB_E_READREGDB);
  EXPECT_EQ(CreateByProgId(counter), S_OK);
}

TEST_F(Activation, AFailureLeavesNoObject) {
  ASSERT_EQ(RegisterServerForProcess(serverPath), S_OK);
  CComPtr<ICounter> outer;
  ASSERT_EQ(CreateInstance(counterClassId, outer), S_OK);
  const auto create = [](IUnknown* outerObject, DWORD context, REFIID interfaceId) {
    // The pointer starts out non-null, so the check below shows that a failing call clears it.
    void* object = &context;
    const HRESULT hr = CoCreateInstance(counterClassId, outerObject, context, interfaceId, &object);
    EXPECT_EQ(object, nullptr);
    return hr;
  };
  EXPECT_EQ(create(nullptr, CLSCTX_LOCAL_SERVER, IUnknown::iid), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(create(nullptr, CLSCTX_ALL, IMarshal::iid), E_NOINTERFACE);
  EXPECT_EQ(create(outer, CLSCTX_ALL, IUnknown::iid), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(CoCreateInstance(counterClassId, nullptr, CLSCTX_ALL, IUnknown::iid, nullptr), E_POINTER);
}

TEST_F(Activation, AServerThatCannotServeIsNamed) {
  const std::pair<std::string, HRESULT> cases[] = {
      {"/missing/server.so", CO_E_DLLNOTFOUND}, {"libm.so.6", CO_E_ERRORINDLL}, {COUNTER_SERVER, CO_E_ERRORINDLL}};
  // The value "refuse" makes the real counter server fail as well, with the same code as
  // libm.so.6, which loads but is no COM server.
  const ScopedVariable trace(counterTraceVariable, "refuse");
  for (const auto& [path, expected] : cases) {
    // The file is written by hand, because a server that cannot be loaded cannot register itself
    // either.
    scratch.Overwrite("Tavrin registry 1\n[64-bit\\CLSID\\" + ToUtf8(GuidText(counterClassId)) +
                      "\\InprocServer32]\n=" + path + "\n");
    EXPECT_EQ(TryToCreate(), expected);
    EXPECT_THAT(LastErrorDescription(), HasSubstr(fs::path(path).filename()));
  }
  EXPECT_FALSE(IsLoaded(COUNTER_SERVER));
}

TEST_F(Activation, AServerIsUnloadedOnlyWhenNothingOfItIsHeld) {
  ASSERT_EQ(RegisterServerForProcess(serverPath), S_OK);
  CComPtr<IClassFactory> factory;
  ASSERT_EQ(CoGetClassObject(counterClassId, CLSCTX_ALL, nullptr, IClassFactory::iid, factory.OutVoid()), S_OK);
  // The factory alone must keep the library loaded, even though no counter was created.
  CoFreeUnusedLibraries();
  ASSERT_TRUE(IsLoaded(COUNTER_SERVER));

  factory = nullptr;
  CoFreeUnusedLibraries();
  EXPECT_FALSE(IsLoaded(COUNTER_SERVER));
  // Unloading leaves the registration in place, so the next creation loads the server again.
  EXPECT_EQ(TryToCreate(), S_OK);
}

TEST_F(Activation, ThreadsRaceForTheFirstUseWhileTheRegistryChanges) {
  ASSERT_EQ(RunTool({u"/s", serverPath}), S_OK);
  constexpr int threadCount = 6;
  // Six workers and this thread make seven arrivals, so the creations and the registrations start
  // together.
  std::latch start(threadCount + 1);
  std::vector<std::thread> threads(threadCount);
  for (std::thread& thread : threads) {
    thread = std::thread([&] {
      start.arrive_and_wait();
      CComPtr<ICounter> counter;
      for (int i = 0; i < 500; ++i) ASSERT_EQ(CreateByProgId(counter), S_OK);
    });
  }
  start.arrive_and_wait();
  for (int i = 0; i < 50; ++i) EXPECT_EQ(RegisterServerForProcess(serverPath), S_OK);
  // The threads must end first: a counter still held by one of them would keep the library loaded
  // below.
  for (std::thread& thread : threads) thread.join();

  CoFreeUnusedLibraries();
  EXPECT_FALSE(IsLoaded(COUNTER_SERVER));
}

TEST(Modules, DllMainRunsOnTheFirstLoadAndOnTheLastUnloadOrAtExit) {
  const auto liveTwoLives = [] {
    const ScopedVariable trace(counterTraceVariable, "on");
    LoadedModule first(LoadLibraryW(serverPath));
    // The second load only raises the count, so no second "attach;" is expected, and the first
    // reset prints nothing.
    LoadedModule second(LoadLibraryW(serverPath));
    first.reset();
    std::fputs("one left;", stderr);
    second.reset();
    // The handle is dropped on purpose, so that the module is still loaded when exit runs and is
    // detached there.
    LoadLibraryW(serverPath);
    std::fputs("exit;", stderr);
    std::exit(0);
  };
  EXPECT_EXIT(liveTwoLives(), ExitedWithCode(0),
              "^attach;one left;detach;statics destroyed;attach;exit;detach;statics destroyed;$");
}

TEST(Modules, AModuleThatTheHostLoadedByARelativeNameHasItsFullPath) {
  const fs::path server = fs::canonical(COUNTER_SERVER);
  const fs::path before = fs::current_path();
  fs::current_path(server.parent_path());
  void* handle = dlopen(("." / server.filename()).c_str(), RTLD_NOW);
  // The directory is restored before the assertion can leave the test, and before the path is
  // asked for, when the relative name no longer leads to the file.
  fs::current_path(before);
  ASSERT_NE(handle, nullptr);

  EXPECT_EQ(ToUtf8(ModulePathOf(GetProcAddress(handle, "DllMain"))), server);
  EXPECT_EQ(GetProcAddress(handle, "RunRegistryScript"), nullptr) << "that is a dependency's";
  dlclose(handle);
}

TEST(Initialization, NestsOnEachThread) {
  EXPECT_EQ(CoInitialize(nullptr), S_OK);
  EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
  std::thread([] { EXPECT_EQ(CoInitialize(nullptr), S_OK); }).join();
  // Two calls on this thread are undone three times. The surplus one must not push the count below
  // zero, or the next CoInitialize would not be the first again.
  for (int i = 0; i < 3; ++i) CoUninitialize();
  EXPECT_EQ(CoInitialize(nullptr), S_OK);
  CoUninitialize();
}

TEST(FreeThreadedMarshaler, ItsIMarshalBelongsToTheOuterObject) {
  struct Outer : Implements<IUnknown> {};
  const auto outer = MakeObject<Outer>();
  CComPtr<IUnknown> inner;
  ASSERT_EQ(CoCreateFreeThreadedMarshaler(outer, inner.Out()), S_OK);

  const CComQIPtr<IMarshal> marshal(inner);
  EXPECT_TRUE(IsSameObject(marshal, outer));
  EXPECT_FALSE(IsSameObject(inner, outer));
  outer->AddRef();
  // One reference is held by outer and one by marshal. AddRef makes three, so Release must answer
  // two.
  EXPECT_EQ(outer->Release(), 2U) << "the IMarshal counts, the inner unknown does not";
}

}  // namespace
}  // namespace tavrin::test
