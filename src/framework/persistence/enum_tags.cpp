#include "framework/persistence/enum_tags.h"

#include <algorithm>

#include "tavrin/platform/text.h"

namespace tavrin::_xml_util {

BSTR CEnumXmlTag::ValueToTag(LONG value) const {
  auto found = std::ranges::find(tags_, value, &EnumTag::value);
  if (found == tags_.end() && defaultValue_) found = std::ranges::find(tags_, *defaultValue_, &EnumTag::value);
  return found == tags_.end() ? nullptr : found->tag.get();
}

std::optional<LONG> CEnumXmlTag::Find(std::u16string_view tag) const {
  const auto found = std::ranges::find_if(tags_, [&](const EnumTag& entry) { return entry.tag == tag; });
  return found == tags_.end() ? std::nullopt : std::optional(found->value);
}

LONG CEnumXmlTag::ParseBitwiseEnumTags(std::u16string_view text) const {
  std::optional<LONG> flags;
  while (!text.empty()) {
    const std::u16string_view token = text.substr(0, text.find(u','));
    if (const auto value = Find(Trim(token))) flags = flags.value_or(0) | *value;
    text.remove_prefix(std::min(token.size() + 1, text.size()));
  }
  return flags.value_or(defaultValue_.value_or(0));
}

}  // namespace tavrin::_xml_util
