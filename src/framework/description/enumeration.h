// Describes an enumeration: its constants with their XML tags and help strings.
//
//   template <>
//   struct Description<KvLineStyleEnum> : Enumeration {
//     static constexpr GUID guid = "{...}"_guid;
//     static constexpr LPCOLESTR help = u"Specifies a border's line style.";
//     static constexpr Constant constants[] = {
//         TAVRIN_CONSTANT(kvLineStyleNoLine, u"NoLine", u"No line (default)."),
//     };
//   };
#pragma once

#include <optional>

#include "framework/description/description.h"
#include "framework/persistence/enum_tags.h"

// The arguments after the constant are its tag (or noTag) and, if it has one, its help string.
#define TAVRIN_CONSTANT(constant, ...) \
  { u"" #constant, constant, __VA_ARGS__ }

namespace tavrin {

struct Enumeration : DescriptionDefaults {
  struct Constant {
    LPCOLESTR name;
    LONG value;
    std::u16string_view tag;
    LPCOLESTR help = nullptr;
  };

  static constexpr std::u16string_view noTag = {};

  // Where set, what an unknown tag reads as; and its tag is written for a value that has none.
  static constexpr std::optional<LONG> defaultValue = std::nullopt;

  template <class Enum>
  static constexpr auto constantsOf = [] {
    std::array<ConstantDescription, std::size(Description<Enum>::constants)> described;
    std::ranges::transform(Description<Enum>::constants, described.begin(), [](const Constant& constant) {
      return ConstantDescription{constant.name, constant.help, constant.value};
    });
    return described;
  }();

  template <class Enum>
  static constexpr TypeDescription Build() {
    TypeDescription type = detail::Heading<Enum>(TypeKind::enumeration, Description<Enum>::guid);
    type.constants = constantsOf<Enum>;
    return type;
  }
};

namespace detail {

constexpr bool HasTag(const Enumeration::Constant& constant) { return !constant.tag.empty(); }

template <class Enum>
inline constexpr auto tagsOf = [] {
  std::array<_xml_util::EnumTag, std::ranges::count_if(Description<Enum>::constants, HasTag)> tags;
  auto next = tags.begin();
  for (const Enumeration::Constant& constant : Description<Enum>::constants) {
    if (HasTag(constant)) *next++ = {constant.value, constant.tag.data()};
  }
  return tags;
}();

}  // namespace detail

template <class Enum>
inline constexpr _xml_util::CEnumXmlTag tagMap(detail::tagsOf<Enum>, Description<Enum>::defaultValue);

}  // namespace tavrin
