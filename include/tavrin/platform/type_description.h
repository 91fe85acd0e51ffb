// How a server describes its types to the runtime: constant tables, in place of a compiled type library file.
#pragma once

#include <span>

#include "tavrin/platform/types.h"

struct ITypeLib;
struct IUnknown;

namespace tavrin {

struct TypeDescription;

// Names an interface or an enumeration: one of the same library, of an imported one, or IUnknown or IDispatch.
struct TypeReference {
  GUID guid = {};
  const TypeDescription* description = nullptr;  // Where given, the type joins its library without being listed.
};

enum class ParameterDirection : BYTE { in, result, inOut };

struct ParameterDescription {
  // The type of the value, without the pointer through which a result or an in-out parameter is passed. VT_I4 for an
  // enumeration; VT_DISPATCH or VT_UNKNOWN for an interface pointer.
  VARTYPE type = 0;
  ParameterDirection direction = ParameterDirection::in;
  TypeReference userType;  // The enumeration or the interface; a null GUID for every other type.
};

enum class FunctionKind : BYTE { method = 1, propertyGet = 2, propertyPut = 4 };

// Calls one slot of an interface pointer. arguments[i] points at a variable of the i-th parameter's value type: that
// variable is passed for an in-parameter, and its address for the other directions.
using FunctionCaller = HRESULT (*)(IUnknown* object, void* const* arguments);

// Stands for the DISPID that the library assigns: 0x60000000 + (number of base interfaces << 16) + position.
inline constexpr DISPID assignedDispId = -1;

// One slot of an interface. Every function returns HRESULT.
struct FunctionDescription {
  static constexpr std::size_t maxParameters = 4;

  LPCOLESTR name = nullptr;
  LPCOLESTR help = nullptr;
  DISPID id = assignedDispId;
  FunctionKind kind = FunctionKind::method;
  WORD flags = 0;  // FUNCFLAGS
  // The bits of the parameters that may be left out. They are flags, and default to VARIANT_TRUE.
  BYTE optionalParameters = 0;
  std::span<const ParameterDescription> parameters;
  LPCOLESTR parameterNames[maxParameters] = {};  // A parameter without a name is "pVal".
  FunctionCaller call = nullptr;
};

struct ConstantDescription {
  LPCOLESTR name = nullptr;
  LPCOLESTR help = nullptr;
  LONG value = 0;
};

// A dispatch interface has no slots of its own: each of its functions is a get that stands for a whole property.
enum class TypeKind : BYTE { enumeration, dualInterface, customInterface, coclass, dispatchInterface };

struct TypeDescription {
  TypeKind kind = TypeKind::enumeration;
  GUID guid = {};
  LPCOLESTR name = nullptr;
  // For an interface or a coclass, null stands for the name followed by " Interface" or " Class".
  LPCOLESTR help = nullptr;
  bool hidden = false;
  bool nonExtensible = false;
  bool creatable = false;
  GUID library = {};  // Where not null, the library that owns the type; any other only imports it.
  // An interface's one base, or a coclass's interfaces with the default first.
  std::span<const TypeReference> interfaces = {};
  std::span<const FunctionDescription> functions = {};  // An interface's own, in slot order.
  std::span<const ConstantDescription> constants = {};
};

struct TypeLibraryDescription {
  GUID guid = {};
  LPCOLESTR name = nullptr;
  LPCOLESTR help = nullptr;
  WORD majorVersion = 1;
  WORD minorVersion = 0;
  LCID locale = 0x409;
  std::span<const GUID> imports = {};  // Libraries of version 1.0, besides the standard one.
  std::span<const TypeDescription* const> types = {};
};

}  // namespace tavrin

// Builds the library of the listed types and of all that they lead to. It copies what it needs, so its texts outlive
// the server that holds the tables.
TAVRIN_API HRESULT CreateTypeLibFromDescription(const tavrin::TypeLibraryDescription* description, ITypeLib** library);
