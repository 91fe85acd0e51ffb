/*
 * Keeps registry keys in a sorted map and turns them into text and back. Keys and values change
 * only through Apply, to which Parse hands each heading and value line it has read. Apply and the
 * lookups build their map key with the same SortKey, so a path finds its entry in any case. Tree
 * gives a key and all below it as one range, on which Contains, CollectSubkeys and deletion work.
 */
#include "platform/registry/key_set.h"

#include <charconv>
#include <optional>

#include "platform/described_error.h"

namespace tavrin {
namespace {

constexpr std::string_view firstLine = "Tavrin registry 1";

// The path 64-bit\Ab gives 64-BIT\AB\. The closing separator keeps a key's tree apart from
// siblings whose names merely begin alike, such as Abc.
std::u16string SortKey(std::u16string_view path) { return ToUpperCase(path) + keySeparator; }

// A character that has a meaning in the file is written as a percent sign and two hexadecimal digits.
void AppendEscaped(std::string& out, std::u16string_view text) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  for (const char c : ToUtf8(text)) {
    const auto byte = static_cast<unsigned char>(c);
    // Control characters include the line break, which would end the line early. A closing bracket
    // may stay, since ParseLine takes off only the last one of a heading.
    if (byte < ' ' || c == '%' || c == '=' || c == '[') {
      out += {'%', digits[byte / 16], digits[byte % 16]};
    } else {
      out += c;
    }
  }
}

std::optional<std::u16string> Unescape(std::string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte < ' ') return {};
    if (byte == '%') {
      // The position i + 1 is at most the size, so substr cannot throw. A code cut short, such as
      // %4 at the end, reads fewer than two digits and is refused.
      const std::string_view code = text.substr(i + 1, 2);
      if (std::from_chars(code.data(), code.data() + code.size(), byte, 16).ptr - code.data() != 2) return {};
      i += 2;
    }
    bytes += static_cast<char>(byte);
  }
  std::u16string result = ToUtf16(bytes);
  // Bytes that do not come back the same are refused, so a file never loads as something other
  // than what it holds.
  if (ToUtf8(result) != bytes) return {};
  return result;
}

// What a line says, given the key of the heading above it. Nothing for a line that is neither heading nor value.
std::optional<RegistryEdit> ParseLine(std::string_view line, const std::u16string& currentKey) {
  if (line.starts_with('[')) {
    // For a lone opening bracket the length wraps round, substr clips it to nothing, and the test
    // for the closing bracket refuses the line.
    auto path = Unescape(line.substr(1, line.size() - 2));
    if (!line.ends_with(']') || !path || !IsKeyPath(*path)) return {};
    return RegistryEdit{RegistryEdit::Kind::createKey, std::move(*path)};
  }
  const std::size_t equals = line.find('=');
  // A value needs a heading above it. The first equals sign divides the line, as one within a name
  // is written escaped.
  if (equals == std::string_view::npos || currentKey.empty()) return {};
  auto name = Unescape(line.substr(0, equals));
  auto data = Unescape(line.substr(equals + 1));
  if (!name || !data) return {};
  return RegistryEdit{RegistryEdit::Kind::setValue, currentKey, std::move(*name), std::move(*data)};
}

[[noreturn]] void ThrowDamaged(const std::string& fileName, std::size_t line) {
  ThrowDescribedError(REGDB_E_READREGDB, "The registry file " + fileName + " is damaged at line " +
                                             std::to_string(line) + ". Repair it, or delete it and register again.");
}

}  // namespace

std::u16string SubkeyPath(std::u16string_view parent, std::u16string_view subkey) {
  std::u16string path(parent);
  if (!subkey.empty()) (path += keySeparator) += subkey;
  return path;
}

bool IsKeyPath(std::u16string_view path) {
  const std::u16string_view view = path.substr(0, path.find(keySeparator));
  return (view == view64 || view == view32) && view != path && !path.ends_with(keySeparator) &&
         path.find(u"\\\\") == std::u16string_view::npos;
}

std::pair<KeySet::Keys::const_iterator, KeySet::Keys::const_iterator> KeySet::Tree(std::u16string_view path) const {
  std::u16string bound = SortKey(path);
  const auto first = keys_.lower_bound(bound);
  ++bound.back();
  return {first, keys_.lower_bound(bound)};
}

// Also true for a key that has no entry of its own but has a stored key below it.
bool KeySet::Contains(std::u16string_view path) const {
  const auto [first, last] = Tree(path);
  return first != last;
}

const std::u16string* KeySet::FindValue(std::u16string_view path, std::u16string_view name) const {
  const auto key = keys_.find(SortKey(path));
  if (key == keys_.end()) return nullptr;
  const auto value = key->second.values.find(ToUpperCase(name));
  return value == key->second.values.end() ? nullptr : &value->second.data;
}

void KeySet::CollectSubkeys(std::u16string_view path, std::map<std::u16string, std::u16string>& names) const {
  for (auto [key, last] = Tree(path); key != last; ++key) {
    if (key->second.path.size() == path.size()) continue;
    // Below 64-bit\A, the entry 64-bit\A\B\C gives B\C, of which B is the direct subkey. A name
    // already collected keeps its first spelling.
    const auto below = std::u16string_view(key->second.path).substr(path.size() + 1);
    const auto name = below.substr(0, below.find(keySeparator));
    names.try_emplace(ToUpperCase(name), name);
  }
}

void KeySet::Apply(const RegistryEdit& edit) {
  if (edit.kind == RegistryEdit::Kind::deleteTree) {
    const auto [first, last] = Tree(edit.path);
    keys_.erase(first, last);
    return;
  }
  // Setting a value also creates its key. A key that exists keeps its values and the spelling of
  // its path, whereas a value takes the newest spelling of its name.
  Key& key = keys_.try_emplace(SortKey(edit.path), Key{edit.path}).first->second;
  if (edit.kind == RegistryEdit::Kind::setValue) {
    key.values.insert_or_assign(ToUpperCase(edit.valueName), Value{edit.valueName, edit.data});
  }
}

std::string KeySet::Text() const {
  std::string text(firstLine);
  text += '\n';
  for (const auto& [sortKey, key] : keys_) {
    text += "\n[";
    AppendEscaped(text, key.path);
    text += "]\n";
    for (const auto& [upperName, value] : key.values) {
      AppendEscaped(text, value.name);
      text += '=';
      AppendEscaped(text, value.data);
      text += '\n';
    }
  }
  return text;
}

KeySet KeySet::Parse(std::string_view text, const std::string& fileName) {
  KeySet keys;
  std::u16string currentKey;
  for (std::size_t number = 1; !text.empty(); ++number) {
    const std::string_view line = text.substr(0, text.find('\n'));
    const bool cutOff = line.size() == text.size();
    // A last line without a line break counts as cut off, so Text ends each line with one. The
    // test must come before remove_prefix, which would otherwise step past the end. An empty text
    // gives an empty set.
    if (cutOff || (number == 1 && line != firstLine)) ThrowDamaged(fileName, number);
    text.remove_prefix(line.size() + 1);
    if (number == 1 || line.empty()) continue;

    std::optional<RegistryEdit> edit = ParseLine(line, currentKey);
    if (!edit) ThrowDamaged(fileName, number);
    keys.Apply(*edit);
    currentKey = std::move(edit->path);
  }
  return keys;
}

}  // namespace tavrin
