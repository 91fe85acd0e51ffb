// What a type library says, copied out of a server's tables. It never changes, so threads and libraries share it.
#pragma once

#include <memory_resource>
#include <span>
#include <string_view>
#include <vector>

#include "tavrin/platform/type_description.h"
#include "tavrin/platform/variant.h"

namespace tavrin::automation {

struct Parameter {
  std::u16string_view name;
  GUID userType;
  VARTYPE type;
  ParameterDirection direction;  // A result before the last parameter is passed by reference, like an in-out one.
  bool optional;
};

struct Function {
  std::u16string_view name;
  std::u16string_view help;
  DISPID id;
  WORD position;  // Of the interface's first function of this name, so that a get and a put are assigned one DISPID.
  WORD flags;
  FunctionKind kind;
  std::span<const Parameter> parameters;
  FunctionCaller call;

  const Parameter* Result() const {
    return !parameters.empty() && parameters.back().direction == ParameterDirection::result ? &parameters.back()
                                                                                            : nullptr;
  }
  // The parameters for which a late-bound caller supplies arguments.
  std::span<const Parameter> Inputs() const { return parameters.first(parameters.size() - (Result() ? 1 : 0)); }
};

// A constant of an enumeration, or a property of a dispatch interface.
struct Variable {
  std::u16string_view name;
  std::u16string_view help;
  DISPID id;
  VARTYPE type;
  LONG value;
};

struct Type {
  TypeKind kind;
  GUID guid;
  std::u16string_view name;
  std::u16string_view help;
  bool hidden;
  bool nonExtensible;
  bool creatable;
  std::span<const GUID> interfaces;
  std::span<const Function> functions;
  std::span<const Variable> variables;
};

struct LibraryContent {
  // Throws std::bad_alloc, and ComError for tables that break their rules.
  explicit LibraryContent(const TypeLibraryDescription& description);

  std::span<const Type> OwnTypes() const { return std::span(types).first(ownTypeCount); }

  std::pmr::monotonic_buffer_resource storage;  // Holds what the views and spans look at.
  GUID guid;
  std::u16string_view name;
  std::u16string_view help;
  WORD majorVersion;
  WORD minorVersion;
  LCID locale;
  std::vector<GUID> imports;
  // The library's own types, then copies of the base interfaces that it has from other libraries.
  std::vector<Type> types;
  std::size_t ownTypeCount = 0;
};

}  // namespace tavrin::automation
