// The class registry, and the registrar that writes a server's keys from a table.
//
// The keys live in one text file: the one that TAVRIN_REGISTRY names, else tavrin/registry in the user's configuration
// folder. Keys registered for this process alone lie over those of the file, and a deletion removes both.
//
// Names ignore case, and all data are strings. A key that was never created itself exists while it has subkeys. A file
// that cannot be read or written sets error information that says why; a damaged one is never overwritten.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "tavrin/platform/error_info.h"

using HKEY = struct OpenRegistryKey*;
using LSTATUS = LONG;
using REGSAM = DWORD;

// NOLINTNEXTLINE(performance-no-int-to-ptr): a predefined key is a fixed number.
#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(std::intptr_t{INT32_MIN}))

// Of an access mask only the view counts. Without one it is the parent key's, and for the root the 64-bit view.
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_WOW64_64KEY = 0x100;
inline constexpr REGSAM KEY_WOW64_32KEY = 0x200;

inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

inline constexpr LSTATUS ERROR_SUCCESS = 0;
inline constexpr LSTATUS ERROR_FILE_NOT_FOUND = 2;
inline constexpr LSTATUS ERROR_OUTOFMEMORY = 14;
inline constexpr LSTATUS ERROR_INVALID_PARAMETER = 87;
inline constexpr LSTATUS ERROR_MORE_DATA = 234;
inline constexpr LSTATUS ERROR_NO_MORE_ITEMS = 259;
inline constexpr LSTATUS ERROR_CANTREAD = 1012;
inline constexpr LSTATUS ERROR_CANTWRITE = 1013;

TAVRIN_API LSTATUS RegOpenKeyExW(HKEY parent, LPCOLESTR subkey, DWORD options, REGSAM access, HKEY* key);
TAVRIN_API LSTATUS RegCreateKeyExW(HKEY parent, LPCOLESTR subkey, DWORD reserved, LPOLESTR keyClass, DWORD options,
                                   REGSAM access, const void* security, HKEY* key, DWORD* disposition);
TAVRIN_API LSTATUS RegCloseKey(HKEY key);
// A null or empty name is the key's default value. Sizes are in bytes, with the terminating null character.
TAVRIN_API LSTATUS RegQueryValueExW(HKEY key, LPCOLESTR name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
TAVRIN_API LSTATUS RegSetValueExW(HKEY key, LPCOLESTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
// The length is in characters: on entry the room, on return the name's without its null character.
TAVRIN_API LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPOLESTR name, DWORD* length, DWORD* reserved,
                                 LPOLESTR keyClass, DWORD* classLength, void* lastWriteTime);
TAVRIN_API LSTATUS RegDeleteTreeW(HKEY parent, LPCOLESTR subkey);

namespace tavrin {

// Owns an open key.
class RegistryKey {
 public:
  RegistryKey() = default;
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;
  ~RegistryKey() { Out(); }

  operator HKEY() const { return key_; }

  // Closes the key and gives the address for an out-parameter to fill.
  HKEY* Out() {
    if (key_) RegCloseKey(std::exchange(key_, nullptr));
    return &key_;
  }

 private:
  HKEY key_ = nullptr;
};

// Whether a read found what it asked for. Throws ComError when the registry itself failed.
inline bool FoundInRegistry(LSTATUS status) {
  if (status == ERROR_OUTOFMEMORY) ThrowFailure(E_OUTOFMEMORY);
  if (status == ERROR_CANTREAD) ThrowFailure(REGDB_E_READREGDB);
  return status == ERROR_SUCCESS || status == ERROR_MORE_DATA;
}

// A value of a key below HKEY_CLASSES_ROOT; nothing when the key or the value is missing. Throws ComError.
inline std::optional<std::u16string> ReadRegistryText(const std::u16string& path, LPCOLESTR name = nullptr,
                                                      REGSAM view = KEY_WOW64_64KEY) {
  RegistryKey key;
  if (!FoundInRegistry(RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ | view, key.Out()))) return {};
  std::u16string text;
  LSTATUS status = ERROR_MORE_DATA;
  while (status == ERROR_MORE_DATA) {
    auto size = static_cast<DWORD>((text.size() + 1) * sizeof(OLECHAR));
    status = RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()), &size);
    if (!FoundInRegistry(status)) return {};
    text.resize(size / sizeof(OLECHAR) - 1);
  }
  return text;
}

enum class RegistryRowKind : BYTE {
  normal,       // Unregistration deletes the key with its subkeys.
  neverRemove,  // Unregistration leaves the key.
  forceRemove,  // As normal, and registration deletes the key with its subkeys before it writes it.
};

// One key below HKEY_CLASSES_ROOT, with one of its values. In each text, %Name% stands for a variable and %% for %.
struct RegistryRow {
  LPCOLESTR key = nullptr;
  LPCOLESTR valueName = nullptr;  // Null for the default value.
  LPCOLESTR data = nullptr;       // Null for a key without a value.
  RegistryRowKind kind = RegistryRowKind::normal;
};

struct RegistryVariable {
  std::u16string_view name;
  std::u16string_view value;
};

struct RegistryScript {
  std::span<const RegistryRow> rows;
  std::span<const RegistryVariable> variables = {};
  const void* addressInModule = nullptr;  // Where given, %MODULE% is the full path of the module that holds it.
};

}  // namespace tavrin

// Writes the script's rows in order, or deletes their keys, in the 64-bit view and as one atomic update of the file.
// E_INVALIDARG for an unknown variable or a key with an empty name; CO_E_DLLNOTFOUND for a %MODULE% whose path is not
// UTF-8; REGDB_E_READREGDB or REGDB_E_WRITEREGDB.
TAVRIN_API HRESULT RunRegistryScript(const tavrin::RegistryScript* script, BOOL registering);
