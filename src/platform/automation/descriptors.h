// What ITypeLib and ITypeInfo hand out. Each descriptor is one block that points at nothing outside itself.
#pragma once

#include <functional>

#include "platform/automation/library_content.h"
#include "tavrin/platform/type_info.h"

namespace tavrin::automation {

// The boundary of a method with one out-parameter, which is zero after a failure.
template <class Value, class Make>
HRESULT HandOut(Value* out, Make make) {
  if (!out) return E_INVALIDARG;
  *out = {};
  return Guard([&] { *out = make(); });
}

template <class Row>
const Row& Element(std::span<const Row> rows, std::size_t index) {
  if (index >= rows.size()) throw ComError(TYPE_E_ELEMENTNOTFOUND);
  return rows[index];
}

struct Documentation {
  std::u16string_view name;
  std::u16string_view help;
};

template <class Described>
Documentation DocumentationOf(const Described& described) {
  return {described.name, described.help};
}

// The boundary of GetDocumentation. There are no help files, and a missing help text is null.
HRESULT HandOutDocumentation(BSTR* name, BSTR* help, DWORD* helpContext, BSTR* helpFile,
                             const std::function<Documentation()>& find);

// A function as it is declared, or with FUNC_DISPATCH as a late-bound caller sees it: returning its result parameter.
class FunctionDescriptor : public FUNCDESC {
 public:
  using HandleOfType = std::function<HREFTYPE(REFGUID)>;

  FunctionDescriptor(const Function& function, MEMBERID id, std::size_t slot, FUNCKIND kind,
                     const HandleOfType& handleOf);
  FunctionDescriptor(const FunctionDescriptor&) = delete;
  FunctionDescriptor& operator=(const FunctionDescriptor&) = delete;

 private:
  TYPEDESC ValueType(const Parameter& parameter, const HandleOfType& handleOf);
  TYPEDESC PointerTo(TYPEDESC type);
  PARAMDESC Passing(const Parameter& parameter, bool isResult);

  ELEMDESC parameters_[FunctionDescription::maxParameters] = {};
  TYPEDESC pointees_[2 * FunctionDescription::maxParameters] = {};  // At most a pointer to a pointer for each.
  std::size_t pointeeCount_ = 0;
  PARAMDESCEX default_ = {sizeof(PARAMDESCEX), CComVariant(true).Detach()};
};

class VariableDescriptor : public VARDESC {
 public:
  VariableDescriptor(const Variable& variable, VARKIND kind);
  VariableDescriptor(const VariableDescriptor&) = delete;
  VariableDescriptor& operator=(const VariableDescriptor&) = delete;

 private:
  CComVariant value_;
};

}  // namespace tavrin::automation
