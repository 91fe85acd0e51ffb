/*
 * Builds the descriptors through which type information shows functions and variables to COM
 * callers. The constructors fill the public base structure from a description and point it at
 * arrays and values inside the same object. Such pointers would be wrong in a copy, so a
 * descriptor must stay where it was built.
 */
#include "platform/automation/descriptors.h"

namespace tavrin::automation {

static_assert(sizeof(TLIBATTR) == 32 && sizeof(TYPEATTR) == 96 && sizeof(ELEMDESC) == 32 && sizeof(FUNCDESC) == 88 &&
                  sizeof(VARDESC) == 64 && sizeof(DISPPARAMS) == 24 && sizeof(EXCEPINFO) == 64,
              "foreign-function clients rely on these layouts");

HRESULT HandOutDocumentation(BSTR* name, BSTR* help, DWORD* helpContext, BSTR* helpFile,
                             const std::function<Documentation()>& find) {
  for (BSTR* text : {name, help, helpFile}) {
    if (text) *text = nullptr;
  }
  if (helpContext) *helpContext = 0;
  return Guard([&] {
    const Documentation found = find();
    // Both strings are made before either is handed out for good: if the help text fails, this
    // copy frees itself and the outputs stay null.
    CComBSTR nameCopy = name ? CComBSTR(found.name) : nullptr;
    if (help && !found.help.empty()) *help = CComBSTR(found.help).Detach();
    if (name) *name = nameCopy.Detach();
  });
}

FunctionDescriptor::FunctionDescriptor(const Function& function, MEMBERID id, std::size_t slot, FUNCKIND kind,
                                       const HandleOfType& handleOf)
    : FUNCDESC{} {
  memid = id;
  funckind = kind;
  invkind = static_cast<INVOKEKIND>(function.kind);
  callconv = CC_STDCALL;
  // The offset in bytes: slot 7 is at 56 with pointers of 8 bytes.
  oVft = static_cast<SHORT>(slot * sizeof(void*));
  wFuncFlags = function.flags;

  const bool lateBound = kind == FUNC_DISPATCH;
  elemdescFunc.tdesc.vt = lateBound ? VT_VOID : VT_HRESULT;
  // A late-bound caller gets the result as the return value, so it leaves the parameter list.
  // Otherwise the function returns an HRESULT and the result stays a parameter.
  if (lateBound && function.Result()) elemdescFunc.tdesc = ValueType(*function.Result(), handleOf);

  lprgelemdescParam = parameters_;
  for (const Parameter& parameter : lateBound ? function.Inputs() : function.parameters) {
    const TYPEDESC value = ValueType(parameter, handleOf);
    // Anything but an input is passed by address. An object of a user type that is returned thus
    // becomes a pointer to a pointer to the type, which takes two places in pointees_.
    parameters_[cParams++] = {parameter.direction == ParameterDirection::in ? value : PointerTo(value),
                              Passing(parameter, &parameter == function.Result())};
    if (parameter.optional) ++cParamsOpt;
  }
}

TYPEDESC FunctionDescriptor::ValueType(const Parameter& parameter, const HandleOfType& handleOf) {
  TYPEDESC type = {};
  type.vt = parameter.type;
  const GUID& guid = parameter.userType;
  // These need no reference to another type, as their variant type says enough.
  if (guid == GUID_NULL || guid == IUnknown::iid || guid == IDispatch::iid) return type;
  type.vt = VT_USERDEFINED;
  type.hreftype = handleOf(guid);
  return IsObjectType(parameter.type) ? PointerTo(type) : type;
}

TYPEDESC FunctionDescriptor::PointerTo(TYPEDESC type) {
  // The type must be stored here because a TYPEDESC holds only the address of what it points at.
  pointees_[pointeeCount_] = type;
  return {{&pointees_[pointeeCount_++]}, VT_PTR};
}

PARAMDESC FunctionDescriptor::Passing(const Parameter& parameter, bool isResult) {
  PARAMDESC passing = {};
  // A direction other than in and result sets both flags, in and out.
  if (parameter.direction != ParameterDirection::result) passing.wParamFlags |= PARAMFLAG_FIN;
  if (parameter.direction != ParameterDirection::in) passing.wParamFlags |= PARAMFLAG_FOUT;
  if (isResult) passing.wParamFlags |= PARAMFLAG_FRETVAL;
  if (parameter.optional) {
    passing.wParamFlags |= PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT;
    // Optional parameters share one default value, which is true.
    passing.pparamdescex = &default_;
  }
  return passing;
}

VariableDescriptor::VariableDescriptor(const Variable& variable, VARKIND kind) : VARDESC{}, value_(variable.value) {
  memid = variable.id;
  varkind = kind;
  elemdescVar.tdesc.vt = variable.type;
  // Points at the copy in this object, so the descriptor does not depend on the variable's
  // lifetime. For other kinds the field stays zero.
  if (kind == VAR_CONST) lpvarValue = &value_;
}

}  // namespace tavrin::automation
