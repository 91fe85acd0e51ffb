// A data part: the members of a class with their defaults, and the one table that drives its copy, its comparison and
// both XML paths.
//
//   struct CQXBorderData : DataPart<CQXBorderData, IKVXBorder> {
//     OLE_COLOR BackgroundColor = 0xFFFFFFFF;
//
//     static constexpr Member members[] = {
//         TAVRIN_MEMBER(BackgroundColor).Element(u"BackColor"),
//     };
//   };
//
// A copy goes through the target's puts, which may refuse, and a comparison through the other object's gets. A load
// stores straight into the member.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "framework/model/children.h"
#include "framework/model/member_table.h"
#include "framework/persistence/serializers.h"

// A member that the property of the same name gets and puts.
#define TAVRIN_MEMBER(name) PropertyMember<&Self::name, &Interface::get_##name, &Interface::put_##name>(u"" #name)
// A member that is only persisted, unless its row says how to copy and compare it.
#define TAVRIN_FIELD(name) StoredMember<&Self::name>(u"" #name)

namespace tavrin {

// One row of the table.
struct Member {
  enum Use : BYTE { copy = 1, compare = 2, document = 4, events = 8 };

  std::u16string_view name;
  BYTE uses = 0;
  CopyStep copyStep = nullptr;
  CompareStep compareStep = nullptr;
  bool hasSerializer = false;
  ElementMapEntry documentEntry = {};
  ElementMapEntry eventEntry = {};
};

namespace detail {

template <class Pointer>
struct MemberPointer;
template <class Type, class Class>
struct MemberPointer<Type Class::*> {
  using Owner = Class;
  using Value = Type;
};

template <auto pointer>
using OwnerOf = typename MemberPointer<decltype(pointer)>::Owner;
template <auto pointer>
using ValueOf = typename MemberPointer<decltype(pointer)>::Value;

template <auto field>
ValueOf<field>& Field(ObjectData& data) {
  return static_cast<OwnerOf<field>&>(data).*field;
}

template <auto field>
void* AddressOf(ObjectData& data) {
  return &Field<field>(data);
}

// A main interface as one of its bases. A custom interface stands beside it, and is asked for.
template <class Interface>
auto As(IUnknown* main) {
  if constexpr (std::derived_from<Interface, IDispatch>) {
    return static_cast<Interface*>(main);
  } else {
    return Require<Interface>(main);
  }
}

template <class Class, class Result, class First, class... Rest>
First FirstParameter(Result (Class::*method)(First, Rest...));
template <class Class, class Result, class First, class... Rest>
First FirstParameter(Result (Class::*method)(First, Rest...) const);
template <auto method>
using ParameterOf = decltype(FirstParameter(method));

template <class Value>
concept Flag = std::same_as<Value, bool> || std::same_as<Value, RawFlag>;

template <class Value>
concept Child = std::same_as<Value, CComPtr<std::remove_pointer_t<decltype(std::declval<Value>().get())>>>;

template <auto field, auto put>
HRESULT CopyProperty(ObjectData& data, IUnknown* other, [[maybe_unused]] VARIANT_BOOL deep) {
  const auto& value = Field<field>(data);
  const auto target = As<OwnerOf<put>>(other);
  if constexpr (Flag<ValueOf<field>>) {
    return Check(((*target).*put)(ToVariantBool(static_cast<bool>(value))));
  } else if constexpr (Child<ValueOf<field>>) {
    return Check(((*target).*put)(CopyChild(value.get(), deep)));
  } else {
    return Check(((*target).*put)(value));
  }
}

// A property's value, read into an owner of it, and the get's success code.
template <class Holder>
struct ReadValue {
  Holder value;
  HRESULT hr;
};

template <class Holder, auto get>
ReadValue<Holder> ReadProperty(IUnknown* object) {
  ReadValue<Holder> read = {{}, S_OK};
  const auto source = As<OwnerOf<get>>(object);
  if constexpr (requires { read.value.Out(); }) {
    read.hr = Check(((*source).*get)(read.value.Out()));
  } else {
    read.hr = Check(((*source).*get)(&read.value));
  }
  return read;
}

template <auto field, auto get>
Comparison CompareProperty([[maybe_unused]] ObjectData& data, [[maybe_unused]] IUnknown* self, IUnknown* other) {
  using Value = ValueOf<field>;
  if constexpr (Child<Value>) {
    const Value mine = ReadProperty<Value, get>(self).value;
    const auto [theirs, hr] = ReadProperty<Value, get>(other);
    return {IsEqualObject(mine.get(), theirs.get()), hr};
  } else if constexpr (Flag<Value>) {
    const auto [theirs, hr] = ReadProperty<VARIANT_BOOL, get>(other);
    return {static_cast<bool>(Field<field>(data)) == (theirs != VARIANT_FALSE), hr};
  } else if constexpr (std::same_as<Value, CComBSTR>) {
    const auto [theirs, hr] = ReadProperty<Value, get>(other);
    return {CompareBSTR(Field<field>(data), theirs), hr};
  } else if constexpr (std::same_as<Value, CComVariant>) {
    const auto [theirs, hr] = ReadProperty<Value, get>(other);
    return {VariantValuesEqual(Field<field>(data), theirs), hr};
  } else {
    using Passed = std::remove_pointer_t<ParameterOf<get>>;
    static_assert(std::same_as<Value, Passed> || std::is_class_v<Value>, "the member and its property differ in type");
    const auto [theirs, hr] = ReadProperty<Passed, get>(other);
    return {static_cast<Passed>(Field<field>(data)) == theirs, hr};
  }
}

template <auto method>
HRESULT CopyByRule(ObjectData& data, IUnknown* other, VARIANT_BOOL deep) {
  return (static_cast<OwnerOf<method>&>(data).*method)(*As<std::remove_reference_t<ParameterOf<method>>>(other), deep);
}

template <auto method>
Comparison CompareByRule(ObjectData& data, IUnknown* /*self*/, IUnknown* other) {
  return (static_cast<OwnerOf<method>&>(data).*method)(*As<std::remove_reference_t<ParameterOf<method>>>(other));
}

}  // namespace detail

// A row while it is being written, when the type of its member is still known.
template <class Value>
struct MemberRow : Member {
  // The name of the element on both paths, where it is not the member's.
  constexpr MemberRow Element(LPCOLESTR element) const {
    MemberRow row = EventElement(element);
    row.documentEntry.name = element;
    return row;
  }

  constexpr MemberRow EventElement(LPCOLESTR element) const {
    MemberRow row = *this;
    row.eventEntry.name = element;
    return row;
  }

  // Takes the row out of some uses, as in Without(Member::copy | Member::compare).
  constexpr MemberRow Without(int dropped) const {
    MemberRow row = *this;
    row.uses &= static_cast<BYTE>(~dropped);
    return row;
  }

  constexpr MemberRow NotPersisted() const { return Without(document | events); }

  template <class Kind>
  constexpr MemberRow Serializer(const Kind& kind = _sax_util::serializer<Kind>) const {
    static_assert(std::same_as<typename Kind::Value, Value>, "the serializer is for another type of member");
    MemberRow row = *this;
    row.hasSerializer = true;
    row.documentEntry.serializer = row.eventEntry.serializer = &kind;
    return row;
  }

  constexpr MemberRow Enciphered() const { return Serializer<_sax_util::CSAXAtlEncryptedBSTRSerializer>(); }

  // For an enumeration that is written as its number, not as a tag.
  constexpr MemberRow AsNumber() const { return Serializer<_sax_util::EnumAsNumberSerializer<Value>>(); }

  // For a formula collection, which is written only when it holds something.
  constexpr MemberRow NullWhenEmpty() const {
    using Collection = std::remove_pointer_t<decltype(std::declval<Value>().get())>;
    return Serializer<_sax_util::CSAXConditionFormulasSerializer<Collection>>();
  }

  // Copies by a method of the data part, `HRESULT (Interface& target, VARIANT_BOOL deep) const`, which throws its
  // failures and gives the success code of its last call on the target.
  template <auto method>
  constexpr MemberRow CopyWith() const {
    MemberRow row = *this;
    row.uses |= copy;
    row.copyStep = &detail::CopyByRule<method>;
    return row;
  }

  // Compares by a method of the data part, `Comparison (Interface& other) const`, which throws its failures.
  template <auto method>
  constexpr MemberRow CompareWith() const {
    MemberRow row = *this;
    row.uses |= compare;
    row.compareStep = &detail::CompareByRule<method>;
    return row;
  }
};

template <auto field>
constexpr auto StoredMember(LPCOLESTR name) {
  using Value = detail::ValueOf<field>;
  using Default = typename _sax_util::DefaultSerializer<Value>::type;
  MemberRow<Value> row;
  row.name = name;
  row.uses = Member::document | Member::events;
  row.documentEntry = row.eventEntry = {nullptr, &detail::AddressOf<field>, name};
  if constexpr (!std::is_void_v<Default>) row = row.template Serializer<Default>();
  return row;
}

template <auto field, auto get, auto put>
constexpr auto PropertyMember(LPCOLESTR name) {
  auto row = StoredMember<field>(name);
  row.uses |= Member::copy | Member::compare;
  row.copyStep = &detail::CopyProperty<field, put>;
  row.compareStep = &detail::CompareProperty<field, get>;
  return row;
}

// `Base` is the data part of a base template, whose rows come first in every use.
template <class Part, class PartInterface, class Base = ObjectData>
struct DataPart : Base {
  using Self = Part;
  using Interface = PartInterface;
  using BasePart = Base;
  using Names = std::u16string_view[];

  // In document order.
  static constexpr std::array<Member, 0> members = {};

  // Where copy and comparison, or the event path, take some rows in another order, the part names those rows in that
  // order. They then change places among themselves.
  static constexpr std::array<std::u16string_view, 0> copyOrder = {};
  static constexpr std::array<std::u16string_view, 0> eventOrder = {};
};

namespace detail {

// Shows `visit` the rows of a part and of its bases that have a use, in the order of that use.
template <class Part, class Visit>
constexpr void ForEachRow(Member::Use use, Visit visit) {
  if constexpr (!std::same_as<Part, ObjectData>) {
    ForEachRow<typename Part::BasePart>(use, visit);

    std::span<const std::u16string_view> order;
    if (use == Member::copy || use == Member::compare) order = Part::copyOrder;
    if (use == Member::events) order = Part::eventOrder;
    auto next = order.begin();
    for (const Member& place : Part::members) {
      if (!(place.uses & use)) continue;
      if (std::ranges::find(order, place.name) == order.end()) {
        visit(place);
        continue;
      }
      const std::u16string_view name = *next++;
      visit(
          *std::ranges::find_if(Part::members, [&](const Member& row) { return row.name == name && row.uses & use; }));
    }
    if (next != order.end()) CompileTimeError("an order names a row that the table does not have");
  }
}

template <class Part>
constexpr std::size_t RowCount(Member::Use use) {
  std::size_t count = 0;
  ForEachRow<Part>(use, [&](const Member& row) {
    if (use >= Member::document && !row.hasSerializer) CompileTimeError("a persisted member needs a serializer");
    ++count;
  });
  return count;
}

template <class Part, Member::Use use, auto step>
inline constexpr auto stepsOf = [] {
  std::array<ValueOf<step>, RowCount<Part>(use)> steps = {};
  std::size_t count = 0;
  ForEachRow<Part>(use, [&](const Member& row) { steps.at(count++) = row.*step; });
  return steps;
}();

}  // namespace detail

template <class Part>
inline constexpr MemberTable memberTable = {
    detail::stepsOf<Part, Member::copy, &Member::copyStep>,
    detail::stepsOf<Part, Member::compare, &Member::compareStep>,
    detail::stepsOf<Part, Member::document, &Member::documentEntry>,
    detail::stepsOf<Part, Member::events, &Member::eventEntry>,
};

}  // namespace tavrin
