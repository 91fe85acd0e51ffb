// The interfaces that a class answers, in the order in which it lists them. The first is also its IUnknown.
#pragma once

#include <array>
#include <concepts>

#include "framework/model/model_object.h"

namespace tavrin {

// An entry is an interface, an Alias, or another InterfaceMap.
template <class... Entries>
struct InterfaceMap {};

using XmlInterfaces = InterfaceMap<IKVSAXEventHandler, IKVXmlSerialize, ISPersistXml>;

// Answers one interface with the pointer of another.
template <class Asked, class Given>
struct Alias {};

namespace detail {

template <class Class, class Interface>
IUnknown* FindInterface(ModelObject& object) {
  return static_cast<Interface*>(&static_cast<Class&>(object));
}

template <class Class, class Entry>
struct MapEntries {
  static constexpr std::size_t size = 1;

  static constexpr void AppendTo(InterfaceMapEntry*& next) {
    if constexpr (std::same_as<Entry, IMarshal>) {
      *next++ = {Entry::iid, nullptr};
    } else {
      // One function serves every class for the interfaces that ModelObject has.
      using Holder = std::conditional_t<std::derived_from<ModelObject, Entry>, ModelObject, Class>;
      *next++ = {Entry::iid, &FindInterface<Holder, Entry>};
    }
  }
};

template <class Class, class Asked, class Given>
struct MapEntries<Class, Alias<Asked, Given>> {
  static constexpr std::size_t size = 1;

  static constexpr void AppendTo(InterfaceMapEntry*& next) { *next++ = {Asked::iid, &FindInterface<Class, Given>}; }
};

template <class Class, class... Entries>
struct MapEntries<Class, InterfaceMap<Entries...>> {
  static constexpr std::size_t size = (MapEntries<Class, Entries>::size + ...);

  static constexpr void AppendTo(InterfaceMapEntry*& next) { (MapEntries<Class, Entries>::AppendTo(next), ...); }
};

}  // namespace detail

template <class Class>
inline constexpr auto interfaceMap = [] {
  using Entries = detail::MapEntries<Class, typename Class::Interfaces>;
  std::array<InterfaceMapEntry, Entries::size> map;
  InterfaceMapEntry* next = map.data();
  Entries::AppendTo(next);
  return map;
}();

}  // namespace tavrin
