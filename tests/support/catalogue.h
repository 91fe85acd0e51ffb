// The registered type libraries, read into plain values for the tests that walk every class.
#pragma once

#include <string>
#include <vector>

#include "support/objects.h"
#include "tavrin/platform/type_info.h"

namespace tavrin::test {

struct Parameter {
  VARTYPE type = VT_EMPTY;  // VT_I4 for an enumeration, VT_DISPATCH for any interface.
  bool isResult = false;
  IID interfaceId = {};
  std::vector<LONG> constants;
};

struct Function {
  std::string name;
  MEMBERID id = 0;
  INVOKEKIND kind = INVOKE_FUNC;
  unsigned slot = 0;
  std::vector<Parameter> parameters;
};

struct InterfaceType {
  IID id = {};
  CComPtr<ITypeInfo> info;
  std::vector<Function> functions;  // In slot order, those of its bases but IDispatch included.
};

struct ClassType {
  std::string name;
  CLSID id = {};
  std::vector<InterfaceType> interfaces;  // The default one first.
};

CComPtr<ITypeLib> RegisteredLibrary(REFGUID libraryId);
TYPEATTR AttributesOf(ITypeInfo* type);
std::string NameOf(ITypeInfo* type, MEMBERID member = MEMBERID_NIL);

// The classes of a library that can be created, in the library's order.
std::vector<ClassType> ServedClasses(REFGUID libraryId);

// Those of the library and of its siblings.
const std::vector<ClassType>& AllClasses();

// Calls a function on an interface pointer through the type's information. A failure gives the function's own code.
HRESULT Call(const InterfaceType& type, void* object, const Function& function, std::vector<CComVariant> arguments,
             CComVariant* result = nullptr);

}  // namespace tavrin::test
