// Describes a class to the registry and to the type library.
#pragma once

#include "framework/description/interface.h"

namespace tavrin {

struct CoClass {
  CLSID id = {};
  LPCOLESTR name = nullptr;
  LPCOLESTR help = nullptr;          // In the type library. Null stands for the name followed by " Class".
  LPCOLESTR registryHelp = nullptr;  // Likewise, in the registry.
  bool registersProgID = true;
  bool creatable = true;  // Only the type library's mark: every class of the object map can be created.
  bool hidden = false;
};

template <class... Interfaces>
inline constexpr std::array<TypeReference, sizeof...(Interfaces)> implementedInterfaces = {
    TypeReference{Interfaces::iid, &typeDescription<Interfaces>}...};

template <class Interface>
inline constexpr TypeReference declaredInterface[] = {{Interface::iid}};

// The first interface is the default one.
template <class... Interfaces>
constexpr TypeDescription DescribeCoClass(const CoClass& coclass) {
  return {.kind = TypeKind::coclass,
          .guid = coclass.id,
          .name = coclass.name,
          .help = coclass.help,
          .hidden = coclass.hidden,
          .creatable = coclass.creatable,
          .interfaces = implementedInterfaces<Interfaces...>};
}

// A class that the type library lists and nothing implements.
template <class Interface>
constexpr TypeDescription DeclareCoClass(const CoClass& coclass) {
  TypeDescription type = DescribeCoClass<>(coclass);
  type.interfaces = declaredInterface<Interface>;
  return type;
}

}  // namespace tavrin
