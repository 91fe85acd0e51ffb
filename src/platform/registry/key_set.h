// A set of registry keys in memory, and its text form.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tavrin {

inline constexpr char16_t keySeparator = u'\\';

// A key's full path begins with the name of its view.
inline constexpr std::u16string_view view64 = u"64-bit";
inline constexpr std::u16string_view view32 = u"32-bit";

// The full path of a key below another. An empty subkey is the parent itself.
std::u16string SubkeyPath(std::u16string_view parent, std::u16string_view subkey);

// Whether a full path names a key below a view, with no empty name on the way.
bool IsKeyPath(std::u16string_view path);

struct RegistryEdit {
  enum class Kind { createKey, setValue, deleteTree };

  Kind kind;
  std::u16string path;
  std::u16string valueName = {};
  std::u16string data = {};
};

class KeySet {
 public:
  bool Contains(std::u16string_view path) const;
  const std::u16string* FindValue(std::u16string_view path, std::u16string_view name) const;
  // Adds the names of a key's direct subkeys, each under its upper-case form.
  void CollectSubkeys(std::u16string_view path, std::map<std::u16string, std::u16string>& names) const;

  void Apply(const RegistryEdit& edit);

  // A heading line "[path]" for each key, then a line "name=data" for each of its values.
  std::string Text() const;
  // Throws ComError, which names the file and the line.
  static KeySet Parse(std::string_view text, const std::string& fileName);

 private:
  struct Value {
    std::u16string name;
    std::u16string data;
  };
  struct Key {
    std::u16string path;
    std::map<std::u16string, Value> values = {};  // By name in upper case.
  };
  using Keys = std::map<std::u16string, Key>;

  // The keys at and below a path.
  std::pair<Keys::const_iterator, Keys::const_iterator> Tree(std::u16string_view path) const;

  Keys keys_;  // By path in upper case with a closing separator, so that a key's tree is one run of the map.
};

}  // namespace tavrin
