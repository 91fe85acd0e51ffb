// The registrar: turns a script's rows into edits of the registry.
#include <unistd.h>

#include <vector>

#include "platform/described_error.h"
#include "platform/registry/store.h"
#include "tavrin/platform/bstr.h"
#include "tavrin/platform/module.h"
#include "tavrin/platform/registry.h"

using namespace tavrin;

namespace {

// A path that is no UTF-8 does not survive being made a text, and would be registered as one that leads nowhere.
std::u16string CheckedModulePath(std::u16string path) {
  const std::string file = ToUtf8(path);
  if (access(file.c_str(), F_OK) == 0) return path;
  ThrowDescribedError(CO_E_DLLNOTFOUND, "The server " + file + " is gone, or its path is not UTF-8.");
}

std::u16string VariableValue(const RegistryScript& script, std::u16string_view name) {
  // Two percent signs in a row enclose an empty name, which stands for one percent sign.
  if (name.empty()) return u"%";
  // The script's own variables come first, so a script can give MODULE another value.
  for (const RegistryVariable& variable : script.variables) {
    if (EqualsIgnoringCase(variable.name, name)) return std::u16string(variable.value);
  }
  if (EqualsIgnoringCase(name, u"MODULE")) {
    if (std::u16string path = ModulePathOf(script.addressInModule); !path.empty())
      return CheckedModulePath(std::move(path));
  }
  ThrowDescribedError(E_INVALIDARG, "The registry script's variable %" + ToUtf8(name) + "% has no value.");
}

// A variable's value is taken as it stands, percent signs included.
std::u16string Expand(const RegistryScript& script, LPCOLESTR pattern) {
  std::u16string result;
  for (std::u16string_view rest = TextView(pattern);;) {
    // For a%X%b with X as 1, open is 1 and close is 3. The result grows to a1, the rest is b, and
    // the next round appends it and returns. A percent sign without a partner is an error.
    const std::size_t open = rest.find(u'%');
    result += rest.substr(0, open);
    if (open == std::u16string_view::npos) return result;
    const std::size_t close = rest.find(u'%', open + 1);
    if (close == std::u16string_view::npos) throw ComError(E_INVALIDARG);
    result += VariableValue(script, rest.substr(open + 1, close - open - 1));
    rest.remove_prefix(close + 1);
  }
}

}  // namespace

HRESULT RunRegistryScript(const RegistryScript* script, BOOL registering) {
  if (!script) return E_POINTER;
  return Guard([&] {
    using Kind = RegistryEdit::Kind;
    // The edits are gathered first and made by one Update, so a variable without a value fails the
    // script before the registry is touched.
    std::vector<RegistryEdit> edits;
    for (const RegistryRow& row : script->rows) {
      std::u16string path = SubkeyPath(view64, Expand(*script, row.key));
      // When registering, only a forceRemove row clears its tree, and that deletion must stand
      // before the row's own edit or it would remove what was just written. When unregistering,
      // every row but a neverRemove one deletes its tree.
      if (registering ? row.kind == RegistryRowKind::forceRemove : row.kind != RegistryRowKind::neverRemove) {
        edits.push_back({Kind::deleteTree, path});
      }
      if (registering) {
        edits.push_back({row.data ? Kind::setValue : Kind::createKey, std::move(path), Expand(*script, row.valueName),
                         Expand(*script, row.data)});
      }
    }
    registry::Update(edits);
  });
}
