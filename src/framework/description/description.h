// What the type library and the XML paths know of an enumeration or an interface stands in one place: its
// specialisation of Description. See enumeration.h and interface.h for the two forms.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "tavrin/platform/type_description.h"

namespace tavrin {

template <class Type>
struct Description;

// What every description may state. The name is the type's own.
struct DescriptionDefaults {
  static constexpr LPCOLESTR help = nullptr;
  static constexpr bool hidden = false;
  static constexpr bool nonExtensible = false;
  // Set for a type of a sibling library, which any other library only imports.
  static constexpr GUID library = GUID_NULL;
};

namespace detail {

// Both compilers end this function's signature with "Type = tavrin::Name]".
template <class Type>
constexpr auto UnqualifiedName() {
  const std::string_view signature(__PRETTY_FUNCTION__, sizeof __PRETTY_FUNCTION__ - 2);
  return signature.substr(signature.find_last_of(": ") + 1);
}

template <class Type>
inline constexpr auto typeName = [] {
  std::array<OLECHAR, UnqualifiedName<Type>().size() + 1> name = {};
  std::ranges::copy(UnqualifiedName<Type>(), name.begin());
  return name;
}();

template <class Type>
constexpr TypeDescription Heading(TypeKind kind, REFGUID guid) {
  using Described = Description<Type>;
  return {.kind = kind,
          .guid = guid,
          .name = typeName<Type>.data(),
          .help = Described::help,
          .hidden = Described::hidden,
          .nonExtensible = Described::nonExtensible,
          .library = Described::library};
}

}  // namespace detail

// A description in the runtime's form.
template <class Type>
inline constexpr TypeDescription typeDescription = Description<Type>::template Build<Type>();

}  // namespace tavrin
