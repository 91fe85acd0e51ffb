#include "platform/xml/node_store.h"

#include <algorithm>

#include "tavrin/platform/error_info.h"

namespace tavrin {
namespace {

// Exact for ASCII, which holds all of the markup; any other character passes.
bool IsXmlName(std::u16string_view name) {
  const auto mayStart = [](OLECHAR c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || c == u':' || c >= 0x80;
  };
  const auto mayFollow = [&](OLECHAR c) { return mayStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.'; };
  return !name.empty() && mayStart(name.front()) && std::all_of(name.begin(), name.end(), mayFollow);
}

}  // namespace

LPCOLESTR NodeStore::KeepText(std::u16string_view text) {
  const auto bytes = static_cast<std::uint32_t>(text.size() * sizeof(OLECHAR));
  auto* prefix = new (memory_.allocate(sizeof bytes + bytes, alignof(std::uint32_t))) std::uint32_t(bytes);
  auto* characters = reinterpret_cast<OLECHAR*>(prefix + 1);
  std::copy(text.begin(), text.end(), characters);
  return characters;
}

LPCOLESTR NodeStore::KeepName(std::u16string_view name) {
  if (const auto known = names_.find(name); known != names_.end()) return known->data();
  if (!IsXmlName(name)) throw ComError(E_INVALIDARG);
  return names_.insert(BstrView(KeepText(name))).first->data();
}

}  // namespace tavrin
