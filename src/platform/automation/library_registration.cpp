#include "platform/automation/library_registration.h"

#include <charconv>
#include <deque>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/automation/type_library.h"
#include "tavrin/platform/registry.h"
#include "tavrin/platform/text.h"

namespace tavrin::automation {
namespace {

// Names the standard marshaler for interfaces that a type library describes.
constexpr LPCOLESTR automationMarshaler = u"{00020424-0000-0000-C000-000000000046}";

std::u16string Hex(DWORD number) {
  char digits[8];
  return {digits, std::to_chars(std::begin(digits), std::end(digits), number, 16).ptr};
}

std::u16string VersionText(WORD major, WORD minor) { return Hex(major) + u'.' + Hex(minor); }

std::u16string LibraryKey(REFGUID id) { return std::u16string(u"TypeLib\\").append(GuidText(id)); }

std::u16string InterfaceKey(const std::u16string& id) { return u"Interface\\" + id; }

std::u16string PathKey(const std::u16string& versionKey, const std::u16string& locale) {
  return versionKey + u'\\' + locale + u"\\win64";
}

std::vector<std::u16string> Subkeys(const std::u16string& path) {
  std::vector<std::u16string> names;
  RegistryKey key;
  if (!FoundInRegistry(RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, key.Out()))) return names;
  for (DWORD index = 0;; ++index) {
    OLECHAR name[64];  // A longer name is no GUID, version or locale.
    DWORD length = std::size(name);
    const LSTATUS status = RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (!FoundInRegistry(status)) return names;
    if (status == ERROR_SUCCESS) names.emplace_back(name, length);
  }
}

// The minor version that a key's name gives, if the name is of that major version.
std::optional<WORD> MinorVersion(const std::u16string& name, WORD major) {
  const std::string digits = ToUtf8(name.substr(name.find(u'.') + 1));
  WORD minor = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), minor, 16);
  return EqualsIgnoringCase(name, VersionText(major, minor)) ? std::optional(minor) : std::nullopt;
}

WORD BestMinorVersion(REFGUID id, WORD major, WORD wanted) {
  WORD best = wanted;
  for (const std::u16string& name : Subkeys(LibraryKey(id))) {
    const std::optional<WORD> minor = MinorVersion(name, major);
    if (minor == wanted) return wanted;
    if (minor && *minor > best) best = *minor;
  }
  return best;
}

// Rows for one run of the registrar, whose texts stand as they are.
class Script {
 public:
  void Remove(std::u16string_view key) { rows_.push_back({.key = Literal(key)}); }
  void Set(std::u16string_view key, std::u16string_view data, LPCOLESTR valueName = nullptr) {
    rows_.push_back({.key = Literal(key), .valueName = valueName, .data = Literal(data)});
  }

  HRESULT Run(BOOL registering) const {
    const RegistryScript script = {.rows = rows_};
    return RunRegistryScript(&script, registering);
  }

 private:
  LPCOLESTR Literal(std::u16string_view text) {
    std::u16string& escaped = texts_.emplace_back();
    escaped.reserve(text.size());
    for (const OLECHAR c : text) {
      if (c == u'%') escaped += c;
      escaped += c;
    }
    return escaped.c_str();
  }

  std::deque<std::u16string> texts_;
  std::vector<RegistryRow> rows_;
};

HRESULT Register(const LibraryContent& library, LPCOLESTR path, LPCOLESTR helpDir) {
  const std::u16string id = GuidText(library.guid);
  const std::u16string version = VersionText(library.majorVersion, library.minorVersion);
  const std::u16string versionKey = LibraryKey(library.guid) + u'\\' + version;
  Script script;
  script.Set(versionKey, library.help.empty() ? library.name : library.help);
  script.Set(PathKey(versionKey, Hex(library.locale)), path);
  script.Set(versionKey + u"\\FLAGS", u"0");
  script.Set(versionKey + u"\\HELPDIR", TextView(helpDir));
  for (const Type& type : library.OwnTypes()) {
    if (type.kind != TypeKind::dualInterface) continue;
    const std::u16string key = InterfaceKey(GuidText(type.guid));
    script.Set(key, type.name);
    script.Set(key + u"\\ProxyStubClsid32", automationMarshaler);
    script.Set(key + u"\\TypeLib", id);
    script.Set(key + u"\\TypeLib", version, u"Version");
  }
  return script.Run(TRUE);
}

// Goes by the registry alone, so it works when the file is gone, and spares interfaces that another library has
// claimed.
HRESULT Unregister(REFGUID libraryId, const std::u16string& version, LCID locale) {
  const std::u16string versionKey = LibraryKey(libraryId) + u'\\' + version;
  if (!ReadRegistryText(PathKey(versionKey, Hex(locale)))) return S_OK;
  const std::u16string id = GuidText(libraryId);
  Script script;
  script.Remove(versionKey);
  for (const std::u16string& name : Subkeys(u"Interface")) {
    const std::u16string key = InterfaceKey(name);
    const std::u16string owner = key + u"\\TypeLib";
    if (ReadRegistryText(owner) == id && ReadRegistryText(owner, u"Version") == version) script.Remove(key);
  }
  return script.Run(FALSE);
}

}  // namespace

std::u16string RegisteredLibraryPath(REFGUID id, WORD major, WORD minor, LCID locale) {
  const std::u16string versionKey = LibraryKey(id) + u'\\' + VersionText(major, BestMinorVersion(id, major, minor));
  std::vector<std::u16string> locales = Subkeys(versionKey);
  locales.insert(locales.begin(), Hex(locale));
  for (const std::u16string& candidate : locales) {
    if (std::optional<std::u16string> path = ReadRegistryText(PathKey(versionKey, candidate))) return *path;
  }
  throw ComError(TYPE_E_LIBNOTREGISTERED);
}

}  // namespace tavrin::automation

HRESULT RegisterTypeLib(ITypeLib* library, LPCOLESTR path, LPCOLESTR helpDir) {
  using namespace tavrin::automation;
  const CComQIPtr<TypeLibrary> known(library);
  if (!known || !path) return E_INVALIDARG;
  return tavrin::Guard([&] { return Register(*known->content(), path, helpDir); });
}

HRESULT UnRegisterTypeLib(REFGUID libraryId, WORD major, WORD minor, LCID locale, SYSKIND system) {
  using namespace tavrin::automation;
  if (system != SYS_WIN64) return E_INVALIDARG;
  return tavrin::Guard([&] { return Unregister(libraryId, VersionText(major, minor), locale); });
}
