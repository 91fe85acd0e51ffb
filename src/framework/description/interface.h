// Describes an interface: its own members in slot order, with their DISPIDs and help strings. The table drives
// IDispatch and the type library; parameter types are read from the methods themselves.
//
//   template <>
//   struct Description<IKVXBorder> : DualInterface<IKVXBorder> {
//     static constexpr Slots slots[] = {
//         CloneableMembers(u"Border"),
//         TAVRIN_PROPERTY(LeftLineStyle, 1, u"The style of the border's line on the left side."),
//     };
//   };
#pragma once

#include <concepts>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "framework/description/description.h"
#include "tavrin/platform/type_info.h"
#include "tavrin/platform/variant.h"

// After the name come the DISPID and, if the member has one, the help string.
#define TAVRIN_PROPERTY(name, ...) Property<&Interface::get_##name, &Interface::put_##name>(u"" #name, __VA_ARGS__)
// NOLINTNEXTLINE(bugprone-macro-parentheses): it may follow a qualifier.
#define TAVRIN_READ_ONLY(name, ...) ReadOnly<&Interface::get_##name>(u"" #name, __VA_ARGS__)
#define TAVRIN_METHOD(name, ...) Method<&Interface::name>(u"" #name, __VA_ARGS__)

namespace tavrin {
namespace detail {

template <class Type>
concept InterfacePointer = std::is_pointer_v<Type> && std::derived_from<std::remove_pointer_t<Type>, IUnknown>;

// A parameter through which the callee hands a value out.
template <class Type>
concept OutPointer = std::is_pointer_v<Type> && !std::same_as<Type, BSTR> && !InterfacePointer<Type>;

template <class Value>
inline constexpr VARTYPE variantType = VT_EMPTY;
template <>
inline constexpr VARTYPE variantType<LONG> = VT_I4;
template <>
inline constexpr VARTYPE variantType<ULONG> = VT_UI4;
template <>
inline constexpr VARTYPE variantType<VARIANT_BOOL> = VT_BOOL;
template <>
inline constexpr VARTYPE variantType<double> = VT_R8;
template <>
inline constexpr VARTYPE variantType<CY> = VT_CY;
template <>
inline constexpr VARTYPE variantType<BSTR> = VT_BSTR;
template <>
inline constexpr VARTYPE variantType<VARIANT> = VT_VARIANT;

template <class Parameter>
constexpr ParameterDescription DescribeParameter(ParameterDirection outward) {
  if constexpr (OutPointer<Parameter>) {
    ParameterDescription value = DescribeParameter<std::remove_pointer_t<Parameter>>(outward);
    value.direction = outward;
    return value;
  } else if constexpr (InterfacePointer<Parameter>) {
    using Interface = std::remove_pointer_t<Parameter>;
    return {
        std::derived_from<Interface, IDispatch> ? VT_DISPATCH : VT_UNKNOWN, ParameterDirection::in, {Interface::iid}};
  } else if constexpr (std::is_enum_v<Parameter>) {
    return {VT_I4, ParameterDirection::in, {Description<Parameter>::guid, &typeDescription<Parameter>}};
  } else {
    static_assert(variantType<Parameter> != VT_EMPTY, "late binding cannot pass this type");
    return {variantType<Parameter>, ParameterDirection::in, {}};
  }
}

template <class Parameter>
Parameter Argument(void* variable) {
  if constexpr (OutPointer<Parameter>) {
    return static_cast<Parameter>(variable);
  } else {
    return *static_cast<Parameter*>(variable);
  }
}

template <class Method>
struct Signature;

template <class Owner, class... Parameters>
struct Signature<HRESULT (Owner::*)(Parameters...)> {
  template <ParameterDirection outward>
  static constexpr std::array<ParameterDescription, sizeof...(Parameters)> parameters = {
      DescribeParameter<Parameters>(outward)...};

  template <auto method>
  static HRESULT Call(IUnknown* object, [[maybe_unused]] void* const* arguments) {
    return [&]<std::size_t... index>(std::index_sequence<index...>) {
      return (static_cast<Owner*>(object)->*method)(Argument<Parameters>(arguments[index])...);
    }
    (std::index_sequence_for<Parameters...>());
  }
};

}  // namespace detail

// One row of the table: a member, or a run of members, and the slots that it takes.
class Slots {
  static constexpr ParameterDescription shortArgument[] = {{VT_I2, ParameterDirection::in, {}}};
  static constexpr ParameterDescription shortResult[] = {{VT_I2, ParameterDirection::result, {}}};

  template <class Change>
  constexpr Slots ForEach(Change change) const {
    Slots changed = *this;
    std::for_each_n(changed.functions_.begin(), size_, change);
    return changed;
  }

  std::array<FunctionDescription, 14> functions_ = {};
  std::size_t size_ = 0;

 public:
  constexpr explicit Slots(const FunctionDescription& function) : functions_{function}, size_(1) {}
  constexpr Slots(std::initializer_list<Slots> run) {
    for (const Slots& slots : run) {
      for (const FunctionDescription& function : slots.functions()) functions_.at(size_++) = function;
    }
  }

  constexpr std::span<const FunctionDescription> functions() const { return {functions_.data(), size_}; }

  // Names the parameters, from the first.
  template <std::same_as<OLECHAR>... Char>
  constexpr Slots Parameters(const Char*... names) const {
    return ForEach(
        [&](FunctionDescription& function) { std::ranges::copy(std::array{names...}, function.parameterNames); });
  }

  // The flag at this position may be left out, and is then true.
  constexpr Slots Optional(unsigned position) const {
    return ForEach(
        [&](FunctionDescription& function) { function.optionalParameters |= static_cast<BYTE>(1U << position); });
  }

  constexpr Slots Hidden() const {
    return ForEach([](FunctionDescription& function) { function.flags |= FUNCFLAG_FHIDDEN; });
  }

  // For a property whose put has another help string than its get.
  constexpr Slots PutHelp(LPCOLESTR help) const {
    return ForEach([&](FunctionDescription& function) {
      if (function.kind == FunctionKind::propertyPut) function.help = help;
    });
  }

  // For a property whose put has the slot before its get.
  constexpr Slots PutFirst() const { return {Slots(functions_[1]), Slots(functions_[0])}; }

  // For a property that is a 16-bit number, which to the compiler is the same type as a flag.
  constexpr Slots Short() const {
    return ForEach([](FunctionDescription& function) {
      function.parameters = function.kind == FunctionKind::propertyPut ? shortArgument : shortResult;
    });
  }
};

template <class Described, class Base, TypeKind kind>
struct InterfaceDescription : DescriptionDefaults {
  static_assert(std::derived_from<Described, Base> && !(Described::iid == Base::iid));

  using Interface = Described;

  // An interface that adds nothing to its base leaves this as it is.
  static constexpr std::array<Slots, 0> slots = {};

  // A pointer parameter is the result, unless `outward` makes it an in-out parameter.
  template <auto method, ParameterDirection outward = ParameterDirection::result>
  static constexpr Slots Method(LPCOLESTR name, DISPID id, LPCOLESTR helpString = nullptr,
                                FunctionKind functionKind = FunctionKind::method) {
    using Signature = detail::Signature<decltype(method)>;
    return Slots(FunctionDescription{.name = name,
                                     .help = helpString,
                                     .id = id,
                                     .kind = functionKind,
                                     .parameters = Signature::template parameters<outward>,
                                     .call = &Signature::template Call<method>});
  }

  template <auto get>
  static constexpr Slots ReadOnly(LPCOLESTR name, DISPID id, LPCOLESTR helpString = nullptr) {
    return Method<get>(name, id, helpString, FunctionKind::propertyGet);
  }

  template <auto get, auto put>
  static constexpr Slots Property(LPCOLESTR name, DISPID id, LPCOLESTR helpString = nullptr) {
    return {ReadOnly<get>(name, id, helpString), Method<put>(name, id, helpString, FunctionKind::propertyPut)};
  }

  // Clone, CopyTo, Equals and ClassName. `other` names the parameter for the other object.
  static constexpr Slots CloneableMembers(LPCOLESTR other) {
    return {
        TAVRIN_METHOD(Clone, 0x3E9, u"method Clone").Parameters(u"DeepClone", u"ppVal").Optional(0),
        TAVRIN_METHOD(CopyTo, 0x3EA, u"method CopyTo").Parameters(other, u"DeepCopy").Optional(1),
        TAVRIN_METHOD(Equals, 0x3EB, u"method Equals").Parameters(other, u"pvbEquals"),
        TAVRIN_READ_ONLY(ClassName, 0x3EC, u"property ClassName").Parameters(u"pbsClassName"),
    };
  }

  // All of ICollection. `other` and `item` name the parameters for the other collection and for an item.
  static constexpr Slots CollectionMembers(LPCOLESTR other, LPCOLESTR item) {
    const auto pick = [](LPCOLESTR byPosition, LPCOLESTR byName) {
      return std::same_as<typename Interface::IndexType, VARIANT> ? byName : byPosition;
    };
    return {
        CloneableMembers(other),
        TAVRIN_READ_ONLY(_NewEnum, DISPID_NEWENUM, u"property _NewEnum"),
        TAVRIN_PROPERTY(
            Item, DISPID_VALUE,
            pick(u"property Item, 0-based index", u"property Item, 0-based index or Name of the item object"))
            .Parameters(u"Index"),
        TAVRIN_READ_ONLY(Count, 0x3F2, u"property Count"),
        TAVRIN_METHOD(Add, 0x3F3, u"method Add").Parameters(item),
        TAVRIN_METHOD(Remove, 0x3F4,
                      pick(u"method Remove 0-based index", u"method Remove 0-based index or Name of the item object"))
            .Parameters(u"Index"),
        TAVRIN_METHOD(Insert, 0x3F5,
                      pick(u"method Insert, 0-based index", u"method Insert, 0-based index or Name of the item object"))
            .Parameters(u"Index", item),
        TAVRIN_METHOD(RemoveAll, 0x3F6, u"method RemoveAll"),
        TAVRIN_METHOD(EnsureCapacity, 0x3F7, u"EnsureCapacity").Parameters(u"MaxCapacity"),
        TAVRIN_METHOD(FindIndexOf, 0x3F8, u"method FindIndexOf, 0-based index").Parameters(item, u"pnIndex"),
    };
  }

  // The methods reserved<first> down to reserved<last>.
  template <int first, int last>
  // NOLINTNEXTLINE(readability-function-cognitive-complexity): a name cannot be computed, so each has its case.
  static constexpr Slots Reserved() {
    if constexpr (first > last) return {Reserved<first, first>(), Reserved<first - 1, last>()};
      // clang-format off
#define TAVRIN_CASE(n) else if constexpr (first == (n)) return TAVRIN_METHOD(reserved##n, assignedDispId);
    TAVRIN_CASE(0)  TAVRIN_CASE(1)  TAVRIN_CASE(2)  TAVRIN_CASE(3)  TAVRIN_CASE(4)  TAVRIN_CASE(5)  TAVRIN_CASE(6)
    TAVRIN_CASE(7)  TAVRIN_CASE(8)  TAVRIN_CASE(9)  TAVRIN_CASE(10) TAVRIN_CASE(11) TAVRIN_CASE(12) TAVRIN_CASE(13)
    TAVRIN_CASE(14) TAVRIN_CASE(15) TAVRIN_CASE(16) TAVRIN_CASE(17) TAVRIN_CASE(18) TAVRIN_CASE(19) TAVRIN_CASE(20)
    TAVRIN_CASE(21) TAVRIN_CASE(22) TAVRIN_CASE(23) TAVRIN_CASE(24) TAVRIN_CASE(25)
#undef TAVRIN_CASE
    // clang-format on
  }

  template <class Type>
  static constexpr TypeDescription Build() {
    TypeDescription type = detail::Heading<Type>(kind, Type::iid);
    type.interfaces = base<Base>;
    type.functions = functionsOf<Type>;
    return type;
  }

 private:
  template <class Type>
  static constexpr auto base = [] {
    if constexpr (std::same_as<Type, IDispatch> || std::same_as<Type, IUnknown>) {
      return std::array{TypeReference{Type::iid}};
    } else {
      return std::array{TypeReference{Type::iid, &typeDescription<Type>}};
    }
  }();

  template <class Type>
  static constexpr std::size_t SlotCount() {
    std::size_t count = 0;
    for (const Slots& row : Description<Type>::slots) count += row.functions().size();
    return count;
  }

  template <class Type>
  static constexpr auto functionsOf = [] {
    std::array<FunctionDescription, SlotCount<Type>()> functions;
    auto next = functions.begin();
    for (const Slots& row : Description<Type>::slots) next = std::ranges::copy(row.functions(), next).out;
    return functions;
  }();
};

template <class Interface, class Base = IDispatch>
using DualInterface = InterfaceDescription<Interface, Base, TypeKind::dualInterface>;

template <class Interface>
using CustomInterface = InterfaceDescription<Interface, IUnknown, TypeKind::customInterface>;

}  // namespace tavrin
