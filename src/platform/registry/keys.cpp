// The Reg functions. An open key is only a path, so it holds no lock and always sees the present content.
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/registry/store.h"
#include "tavrin/platform/bstr.h"
#include "tavrin/platform/registry.h"

// What an HKEY other than HKEY_CLASSES_ROOT points to. Opening or creating a key allocates it, and
// RegCloseKey deletes it.
struct OpenRegistryKey {
  std::u16string path;
};

using namespace tavrin;

namespace {

// Guard for a function that gives a status.
template <class Body>
LSTATUS GuardStatus(Body body) noexcept {
  LSTATUS status = ERROR_SUCCESS;
  // The body's own status counts only when Guard reports that nothing was thrown. Any failure
  // without a case of its own becomes ERROR_OUTOFMEMORY.
  switch (Guard([&] { status = body(); })) {
    case S_OK: return status;
    case E_INVALIDARG: return ERROR_INVALID_PARAMETER;
    case REGDB_E_READREGDB: return ERROR_CANTREAD;
    case REGDB_E_WRITEREGDB: return ERROR_CANTWRITE;
    default: return ERROR_OUTOFMEMORY;
  }
}

std::u16string FullPath(HKEY key, LPCOLESTR subkey = nullptr, REGSAM access = 0) {
  if (!key) throw ComError(E_INVALIDARG);
  std::u16string path = SubkeyPath(key == HKEY_CLASSES_ROOT ? view64 : key->path, TextView(subkey));
  // With KEY_WOW64_32KEY the path 64-bit\A becomes 32-bit\A. If both flags are set the 32-bit view
  // wins, and with neither the parent's view stays.
  if (access & (KEY_WOW64_64KEY | KEY_WOW64_32KEY)) {
    path.replace(0, path.find(keySeparator), access & KEY_WOW64_32KEY ? view32 : view64);
  }
  return path;
}

void Edit(const RegistryEdit& edit) { registry::Update({&edit, 1}); }

}  // namespace

LSTATUS RegOpenKeyExW(HKEY parent, LPCOLESTR subkey, DWORD /*options*/, REGSAM access, HKEY* key) {
  if (!key) return ERROR_INVALID_PARAMETER;
  *key = nullptr;
  return GuardStatus([&] {
    std::u16string path = FullPath(parent, subkey, access);
    if (!registry::KeyExists(path)) return ERROR_FILE_NOT_FOUND;
    *key = new OpenRegistryKey{std::move(path)};
    return ERROR_SUCCESS;
  });
}

LSTATUS RegCreateKeyExW(HKEY parent, LPCOLESTR subkey, DWORD /*reserved*/, LPOLESTR /*keyClass*/, DWORD /*options*/,
                        REGSAM access, const void* /*security*/, HKEY* key, DWORD* disposition) {
  if (!key) return ERROR_INVALID_PARAMETER;
  *key = nullptr;
  return GuardStatus([&] {
    // The object and its path exist before the registry is changed, so running out of memory here
    // cannot leave a new key behind a failed call.
    auto opened = std::make_unique<OpenRegistryKey>();
    opened->path = FullPath(parent, subkey, access);
    const bool exists = registry::KeyExists(opened->path);
    if (!exists) Edit({RegistryEdit::Kind::createKey, opened->path});
    if (disposition) *disposition = exists ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *key = opened.release();
    return ERROR_SUCCESS;
  });
}

LSTATUS RegCloseKey(HKEY key) {
  if (key != HKEY_CLASSES_ROOT) delete key;
  return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExW(HKEY key, LPCOLESTR name, DWORD* /*reserved*/, DWORD* type, BYTE* data, DWORD* size) {
  if (data && !size) return ERROR_INVALID_PARAMETER;
  return GuardStatus([&] {
    const auto text = registry::FindValue(FullPath(key), TextView(name));
    if (!text) return ERROR_FILE_NOT_FOUND;
    if (type) *type = REG_SZ;
    if (!size) return ERROR_SUCCESS;
    // Sizes are in bytes and include the terminator, so the text abc needs 8. The caller's room is
    // saved before the needed size overwrites it, which lets a caller ask with no buffer, or learn
    // the size from ERROR_MORE_DATA.
    const DWORD room = std::exchange(*size, static_cast<DWORD>((text->size() + 1) * sizeof(OLECHAR)));
    if (!data) return ERROR_SUCCESS;
    if (room < *size) return ERROR_MORE_DATA;
    std::memcpy(data, text->c_str(), *size);
    return ERROR_SUCCESS;
  });
}

LSTATUS RegSetValueExW(HKEY key, LPCOLESTR name, DWORD /*reserved*/, DWORD type, const BYTE* data, DWORD size) {
  if (type != REG_SZ || (!data && size != 0)) return ERROR_INVALID_PARAMETER;
  return GuardStatus([&] {
    // An odd last byte is dropped. Six bytes holding a, b and a terminator make three characters,
    // and the terminator is then taken off, because RegQueryValueExW adds one itself. Only one is
    // removed.
    std::u16string text(size / sizeof(OLECHAR), u'\0');
    std::copy_n(data, text.size() * sizeof(OLECHAR), reinterpret_cast<BYTE*>(text.data()));
    if (text.ends_with(u'\0')) text.pop_back();
    Edit({RegistryEdit::Kind::setValue, FullPath(key), std::u16string(TextView(name)), std::move(text)});
    return ERROR_SUCCESS;
  });
}

LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPOLESTR name, DWORD* length, DWORD* /*reserved*/, LPOLESTR /*keyClass*/,
                      DWORD* /*classLength*/, void* /*lastWriteTime*/) {
  if (!name || !length) return ERROR_INVALID_PARAMETER;
  return GuardStatus([&] {
    const std::vector<std::u16string> names = registry::SubkeyNames(FullPath(key));
    // The index counts in the list as it is at this call, so deleting a subkey between two calls
    // moves the later ones down by one.
    if (index >= names.size()) return ERROR_NO_MORE_ITEMS;
    // On entry the length includes room for the terminator, on return it does not: a name of three
    // characters needs 4 and gives back 3. ERROR_MORE_DATA leaves both outputs as they were.
    if (names[index].size() >= *length) return ERROR_MORE_DATA;
    *length = static_cast<DWORD>(names[index].copy(name, *length));
    name[*length] = u'\0';
    return ERROR_SUCCESS;
  });
}

LSTATUS RegDeleteTreeW(HKEY parent, LPCOLESTR subkey) {
  // An empty subkey would mean the parent itself, and its whole tree would go.
  if (TextView(subkey).empty()) return ERROR_INVALID_PARAMETER;
  return GuardStatus([&] {
    std::u16string path = FullPath(parent, subkey);
    if (!registry::KeyExists(path)) return ERROR_FILE_NOT_FOUND;
    Edit({RegistryEdit::Kind::deleteTree, std::move(path)});
    return ERROR_SUCCESS;
  });
}
