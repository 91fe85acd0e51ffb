// In XML an enumeration is written as a tag, never as a number.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "tavrin/platform/bstr.h"

namespace tavrin::_xml_util {

struct EnumTag {
  LONG value = 0;
  StaticBSTR tag;
};

// The two-way map between the values of one enumeration and their tags, which are case-sensitive.
class CEnumXmlTag {
 public:
  constexpr CEnumXmlTag(std::span<const EnumTag> tags, std::optional<LONG> defaultValue)
      : tags_(tags), defaultValue_(defaultValue) {}

  // A constant text, not to be freed. For a value without a tag, the default's tag or else null.
  BSTR ValueToTag(LONG value) const;

  // For a text that is no tag, the default value or else the fallback.
  LONG TagToValue(std::u16string_view tag, LONG fallback) const {
    return Find(tag).value_or(defaultValue_.value_or(fallback));
  }

  std::optional<LONG> Find(std::u16string_view tag) const;

  // Reads a set of flags: the tags between the commas, trimmed and OR-ed. With no tag, the default value or else 0.
  LONG ParseBitwiseEnumTags(std::u16string_view text) const;

 private:
  std::span<const EnumTag> tags_;
  std::optional<LONG> defaultValue_;
};

}  // namespace tavrin::_xml_util
