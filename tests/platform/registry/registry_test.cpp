/*
 * Runs registry scripts and registry calls against a file in a scratch folder, then checks both
 * what can be read back and the exact text of the file. Write sends a single row through
 * RunRegistryScript, and Subkeys lists what a key contains. The later tests make trouble from
 * outside: damaged text, a file size limit, a symbolic link, changed environment variables and
 * several processes writing at once.
 */
#include "tavrin/platform/registry.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>
#include <vector>

#include "support/scratch_registry.h"
#include "tavrin/platform/error_text.h"
#include "tavrin/platform/module.h"
#include "tavrin/platform/text.h"

namespace tavrin::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using enum RegistryRowKind;

// The row and script point to locals and to the caller's text, which live until the call returns.
// Keys pass through variable expansion, so a percent sign in one has a special meaning.
HRESULT Write(const std::u16string& key, LPCOLESTR data = u"data") {
  const RegistryRow row = {.key = key.c_str(), .data = data};
  const RegistryScript script = {{&row, 1}};
  return RunRegistryScript(&script, TRUE);
}

std::vector<std::u16string> Subkeys(LPCOLESTR path) {
  RegistryKey key;
  RegOpenKeyExW(HKEY_CLASSES_ROOT, path, 0, KEY_READ, key.Out());
  std::vector<std::u16string> names;
  for (;;) {
    OLECHAR name[64];
    // Reset in each round because the call replaces the buffer size with the length of the name it
    // found.
    DWORD length = std::size(name);
    const auto index = static_cast<DWORD>(names.size());
    // Any result but success ends the list, including a name that doesn't fit. Keys in these tests
    // must therefore stay below 64 characters.
    if (RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) return names;
    names.emplace_back(name, length);
  }
}

class Registry : public testing::Test {
 protected:
  ScratchRegistry scratch;
};

TEST_F(Registry, KeepsTheViewsApartAndIgnoresCase) {
  RegistryKey key;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, u"Zoo\\Émeu", 0, nullptr, 0, KEY_WRITE | KEY_WOW64_32KEY, nullptr,
                            key.Out(), &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  // The size is in bytes and includes the terminator: four UTF-16 units of two bytes make 8.
  ASSERT_EQ(RegSetValueExW(key, u"Legs", 0, REG_SZ, reinterpret_cast<const BYTE*>(u"two"), 8), ERROR_SUCCESS);

  EXPECT_EQ(ReadRegistryText(u"ZOO\\émeu", u"legs", KEY_WOW64_32KEY), u"two");
  // Only the value Legs was set, so the key's default value is missing, not empty.
  EXPECT_EQ(ReadRegistryText(u"Zoo\\Émeu", nullptr, KEY_WOW64_32KEY), std::nullopt);
  EXPECT_EQ(ReadRegistryText(u"Zoo\\Émeu", u"Legs", KEY_WOW64_64KEY), std::nullopt);

  // One byte less than the value needs. The call must fail and still report the full size of 8.
  BYTE tooSmall[7];
  DWORD size = sizeof tooSmall;
  EXPECT_EQ(RegQueryValueExW(key, u"Legs", nullptr, nullptr, tooSmall, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 8U);
}

TEST_F(Registry, ATreeEndsAtItsSeparator) {
  // The names around b share its first letter, and "]" directly follows the backslash in character
  // order. A deletion that compared prefixes without the separator would take them too.
  for (LPCOLESTR key : {u"A\\b\\one", u"A\\b\\two", u"A\\b.1", u"A\\b]", u"A\\bc"}) ASSERT_EQ(Write(key), S_OK);
  // The order is that of upper-case letters: "." is 2E, "C" is 43 and "]" is 5D. Sorted by the
  // lower-case c, 63, bc would come last.
  EXPECT_THAT(Subkeys(u"a"), ElementsAre(u"b", u"b.1", u"bc", u"b]"));

  EXPECT_EQ(RegDeleteTreeW(HKEY_CLASSES_ROOT, u"a\\B"), ERROR_SUCCESS);
  EXPECT_THAT(Subkeys(u"a"), ElementsAre(u"b.1", u"bc", u"b]"));
  EXPECT_EQ(RegDeleteTreeW(HKEY_CLASSES_ROOT, u"a\\B"), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, AnyTextSurvivesTheFile) {
  // Holds the characters with a meaning in the file or in a script: brackets, an equals sign,
  // something like an escape, a line break and a space at the end. It enters through a variable,
  // whose value is not expanded a second time.
  constexpr LPCOLESTR text = u"[a=b] %41\r\n😀 ";
  const RegistryVariable variables[] = {{u"Text", text}};
  const RegistryRow rows[] = {{u"%Text%", u"%Text%", u"%Text%"}};
  const RegistryScript script = {rows, variables};
  ASSERT_EQ(RunRegistryScript(&script, TRUE), S_OK);

  const std::string saved = scratch.Text();
  // Escaped are "[", "=", "%" and the line break, so "%41" is stored as "%2541" and can't be read
  // back as "A". The "]" needs no escape, because the last one on the line closes the section.
  EXPECT_EQ(saved,
            "Tavrin registry 1\n\n[64-bit\\%5Ba%3Db] %2541%0D%0A😀 ]\n"
            "%5Ba%3Db] %2541%0D%0A😀 =%5Ba%3Db] %2541%0D%0A😀 \n");
  scratch.Overwrite(saved + "\n");  // Makes the next read parse it.
  EXPECT_EQ(ReadRegistryText(text, text), text);
}

TEST_F(Registry, TheRegistrarFollowsEachRowsKind) {
  // Classes outlives unregistration. Classes\X is cleared before it is written, so Stale
  // disappears, whereas Names\X has no kind and keeps its subkey Kept until it is removed.
  // Variable names ignore case and %% stands for one percent sign, so "100%% %id%" becomes "100%
  // X".
  static constexpr RegistryRow rows[] = {
      {.key = u"Classes", .kind = neverRemove},
      {.key = u"Classes\\%Id%", .data = u"100%% %id%", .kind = forceRemove},
      {.key = u"Classes\\%Id%\\Server", .valueName = u"Path", .data = u"%MODULE%"},
      {.key = u"Names\\%Id%"},
  };
  const RegistryVariable variables[] = {{u"Id", u"X"}};
  const RegistryScript script = {rows, variables, rows};
  ASSERT_EQ(Write(u"Classes\\X\\Stale"), S_OK);
  ASSERT_EQ(Write(u"Names\\X\\Kept"), S_OK);

  ASSERT_EQ(RunRegistryScript(&script, TRUE), S_OK);
  EXPECT_EQ(ReadRegistryText(u"Classes\\X"), u"100% X");
  EXPECT_EQ(ReadRegistryText(u"Classes\\X\\Server", u"Path"), ModulePath(nullptr));
  EXPECT_THAT(Subkeys(u"Classes\\X"), ElementsAre(u"Server"));
  EXPECT_THAT(Subkeys(u"Names\\X"), ElementsAre(u"Kept"));

  ASSERT_EQ(RunRegistryScript(&script, FALSE), S_OK);
  EXPECT_EQ(scratch.Text(), "Tavrin registry 1\n\n[64-bit\\Classes]\n");
}

TEST_F(Registry, AScriptWithABadRowChangesNothing) {
  ASSERT_EQ(Write(u"Kept\\Key"), S_OK);
  const std::string before = scratch.Text();
  const RegistryVariable variables[] = {{u"Empty", u""}};
  for (LPCOLESTR key : {u"%Empty%", u"Kept\\%Empty%", u"%Empty%\\Key", u"%Unknown%", u"%MODULE%", u"50%"}) {
    // The good row comes first and the script runs as a removal. If rows were carried out before
    // all had been checked, Kept would already be gone when the bad one was met.
    const RegistryRow rows[] = {{.key = u"Kept"}, {.key = key}};
    const RegistryScript script = {rows, variables};
    EXPECT_EQ(RunRegistryScript(&script, FALSE), E_INVALIDARG) << ToUtf8(key);
  }
  EXPECT_EQ(scratch.Text(), before);
}

TEST_F(Registry, ADamagedFileIsReportedAndLeftAsItIs) {
  const std::string start = "Tavrin registry 1\n";
  const std::pair<std::string, int> cases[] = {
      {"some other file\n", 1},          {start + "name=no key\n", 2},        {start + "[64-bit\\A\n", 2},
      {start + "[16-bit\\A]\n", 2},      {start + "[64-bit\\A]\n=cut of", 3}, {start + "[64-bit\\A]\nword\n", 3},
      {start + "[64-bit\\A]\n=%4\n", 3}, {start + "[64-bit\\A]\n=\xFF\n", 3},
  };
  for (const auto& [text, line] : cases) {
    SCOPED_TRACE(text);
    scratch.Overwrite(text);
    EXPECT_EQ(Write(u"Key"), REGDB_E_READREGDB);
    EXPECT_THAT(LastErrorDescription(),
                HasSubstr(scratch.file.string() + " is damaged at line " + std::to_string(line)));
    // Reading throws instead of returning nullopt, so damage can't be mistaken for a missing key.
    EXPECT_THROW(ReadRegistryText(u"A"), ComError);
    EXPECT_EQ(scratch.Text(), text);
  }
}

TEST_F(Registry, AFailedWriteLeavesNoTrace) {
  ASSERT_EQ(Write(u"Key", u"old"), S_OK);
  rlimit usual = {};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Four bytes are too few for any registry file, so writing fails partway. The hard limit stays
  // as it was, because an ordinary process could not raise it again.
  const rlimit diskFull = {4, usual.rlim_max};
  // Passing the limit raises SIGXFSZ, which would end the test program. Once it is ignored, the
  // write returns an error instead, so this must come before the limit is set.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &diskFull);
  const HRESULT hr = Write(u"Key", u"new");
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(hr, REGDB_E_WRITEREGDB);
  EXPECT_THAT(LastErrorDescription(), HasSubstr("cannot be written"));
  EXPECT_EQ(ReadRegistryText(u"Key"), u"old");
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch.folder), {}), 2) << "more than the file and its lock";
}

TEST_F(Registry, AnUpdateKeepsALinkAndThePermissions) {
  // The link points to a file that doesn't exist, so the first write has to create the target.
  // Replacing the file under the link's own name would destroy the link.
  fs::create_symlink("not there yet", scratch.file);
  ASSERT_EQ(Write(u"First"), S_OK);
  fs::permissions(scratch.file, fs::perms::owner_all);
  ASSERT_EQ(Write(u"Second"), S_OK);
  EXPECT_TRUE(fs::is_symlink(scratch.file));
  EXPECT_EQ(fs::status(scratch.file).permissions(), fs::perms::owner_all);
}

TEST_F(Registry, LivesInTheConfigurationFolderByDefault) {
  // A null value removes the variable. The scopes end in reverse order, so the inner HOME is
  // undone before the outer one.
  const ScopedVariable noFile("TAVRIN_REGISTRY", nullptr);
  const ScopedVariable noConfiguration("XDG_CONFIG_HOME", nullptr);
  const ScopedVariable noHome("HOME", nullptr);
  EXPECT_EQ(Write(u"Key"), REGDB_E_WRITEREGDB);

  const ScopedVariable home("HOME", scratch.folder.c_str());
  EXPECT_EQ(Write(u"Key"), S_OK);
  EXPECT_TRUE(fs::exists(scratch.folder / ".config/tavrin/registry"));

  // HOME is still set here, and the new file appears outside .config, which shows that
  // XDG_CONFIG_HOME comes first.
  const ScopedVariable configuration("XDG_CONFIG_HOME", scratch.folder.c_str());
  EXPECT_EQ(Write(u"Key"), S_OK);
  EXPECT_TRUE(fs::exists(scratch.folder / "tavrin/registry"));
}

TEST_F(Registry, WritersInSeveralProcessesAndThreadsLoseNothing) {
  constexpr std::size_t keysPerThread = 15;
  const auto writeKeys = [](const std::string& prefix) {
    // Failures aren't reported from here; a lost write shows up in the count at the end.
    for (std::size_t i = 0; i < keysPerThread; ++i) Write(ToUtf16("Keys\\" + prefix + std::to_string(i)));
  };
  std::vector<pid_t> children;
  for (const std::string process : {"a", "b", "c"}) {
    children.push_back(fork());
    // The parent goes on to fork the next child, while the child falls through and writes from two
    // threads.
    if (children.back() != 0) continue;
    std::thread second(writeKeys, process + "2-");
    writeKeys(process + "1-");
    second.join();
    // Leaves without unwinding. Otherwise the child would destroy the fixture that the others
    // still use and carry on with the remaining tests.
    _exit(0);
  }
  for (const pid_t child : children) {
    // Starts as a failure, so a waitpid that fails doesn't look like a clean exit.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
  }
  // Three processes with two threads of 15 keys each make 90, and the prefixes, such as "a1-" and
  // "a2-", keep the names distinct.
  EXPECT_EQ(Subkeys(u"Keys").size(), children.size() * 2 * keysPerThread);
}

}  // namespace
}  // namespace tavrin::test
