/*
 * This code reads the registered type libraries and turns them into plain lists of classes,
 * interfaces, functions and parameters, so that tests can run over the whole object model. It
 * starts from the classes that can be created, follows their interfaces down to the standard bases
 * and notes what each function takes. The lists are built once and shared. Call then uses an entry
 * to invoke the function it describes.
 */
#include "support/catalogue.h"

#include "tavrin/library_ids.h"

namespace tavrin::test {
namespace {

// A reference number has meaning only in the type information it came from, so from must be its
// owner.
CComPtr<ITypeInfo> Referenced(ITypeInfo* from, HREFTYPE reference) {
  CComPtr<ITypeInfo> type;
  Ok(from->GetRefTypeInfo(reference, type.Out()));
  return type;
}

CComPtr<ITypeInfo> Implemented(ITypeInfo* type, UINT index) {
  return Referenced(type, Read(type, &ITypeInfo::GetRefTypeOfImplType, index));
}

Parameter ReadParameter(ITypeInfo* owner, const ELEMDESC& element) {
  // Results and objects are described through one or more pointers; only the type at the end
  // matters.
  const TYPEDESC* type = &element.tdesc;
  while (type->vt == VT_PTR) type = type->lptdesc;
  Parameter parameter = {type->vt, (element.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) != 0, IDispatch::iid, {}};
  if (type->vt != VT_USERDEFINED) return parameter;

  const CComPtr<ITypeInfo> user = Referenced(owner, type->hreftype);
  const TYPEATTR attributes = AttributesOf(user);
  // Enumerations travel as 32-bit integers, and other user types are treated as objects.
  parameter.type = attributes.typekind == TKIND_ENUM ? VT_I4 : VT_DISPATCH;
  parameter.interfaceId = attributes.guid;
  for (UINT i = 0; i < attributes.cVars; ++i) {
    VARDESC* constant = nullptr;
    Ok(user->GetVarDesc(i, &constant));
    // The value is copied out before the description is released, since the pointer is void
    // afterwards.
    parameter.constants.push_back(constant->lpvarValue->lVal);
    user->ReleaseVarDesc(constant);
  }
  return parameter;
}

// Goes to the base first, so inherited functions come before the type's own. The recursion ends at
// IDispatch or IUnknown, whose functions are left out.
void AppendFunctions(CComPtr<ITypeInfo> type, std::vector<Function>& functions) {
  if (const GUID id = AttributesOf(type).guid; id == IDispatch::iid || id == IUnknown::iid) return;
  // For the dispatch side of a dual interface, index -1 leads to its table side, where the base
  // chain and the table offsets are found.
  if (AttributesOf(type).typekind == TKIND_DISPATCH) type = Implemented(type, static_cast<UINT>(-1));
  AppendFunctions(Implemented(type, 0), functions);
  for (UINT i = 0; i < AttributesOf(type).cFuncs; ++i) {
    FUNCDESC* described = nullptr;
    Ok(type->GetFuncDesc(i, &described));
    // The byte offset becomes a slot number: with 8-byte pointers, 56 gives slot 7, the first
    // after the seven of IDispatch.
    Function function = {NameOf(type, described->memid),
                         described->memid,
                         described->invkind,
                         static_cast<unsigned>(described->oVft / sizeof(void*)),
                         {}};
    for (SHORT p = 0; p < described->cParams; ++p) {
      function.parameters.push_back(ReadParameter(type, described->lprgelemdescParam[p]));
    }
    type->ReleaseFuncDesc(described);
    functions.push_back(std::move(function));
  }
}

}  // namespace

CComPtr<ITypeLib> RegisteredLibrary(REFGUID libraryId) {
  // Registration has to come first, as the library is then looked up by its GUID.
  Ok(RegisterLibrariesForProcess());
  CComPtr<ITypeLib> library;
  Ok(LoadRegTypeLib(libraryId, 1, 0, 0x409, library.Out()));
  return library;
}

// Returns a copy so that callers need not release anything. Pointers inside it must not be
// followed, as their memory goes back with the original.
TYPEATTR AttributesOf(ITypeInfo* type) {
  TYPEATTR* held = nullptr;
  Ok(type->GetTypeAttr(&held));
  const TYPEATTR attributes = *held;
  type->ReleaseTypeAttr(held);
  return attributes;
}

std::string NameOf(ITypeInfo* type, MEMBERID member) {
  CComBSTR name;
  Ok(type->GetDocumentation(member, name.Out(), nullptr, nullptr, nullptr));
  return ToUtf8(name.view());
}

std::vector<ClassType> ServedClasses(REFGUID libraryId) {
  const CComPtr<ITypeLib> library = RegisteredLibrary(libraryId);
  std::vector<ClassType> classes;
  for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
    const CComPtr<ITypeInfo> type = Read(library, &ITypeLib::GetTypeInfo, i);
    const TYPEATTR attributes = AttributesOf(type);
    CComPtr<IUnknown> object;
    // Creation is tried only for classes. One that is not registered is skipped, but one that
    // fails in another way stays in the list, so that tests come across it.
    if (attributes.typekind != TKIND_COCLASS || CreateInstance(attributes.guid, object) == REGDB_E_CLASSNOTREG)
      continue;
    // The reference stays valid because classes does not grow again until the next round.
    ClassType& served = classes.emplace_back(ClassType{NameOf(type), attributes.guid, {}});
    for (UINT n = 0; n < attributes.cImplTypes; ++n) {
      const CComPtr<ITypeInfo> info = Implemented(type, n);
      AppendFunctions(info, served.interfaces.emplace_back(InterfaceType{AttributesOf(info).guid, info, {}}).functions);
    }
  }
  return classes;
}

const std::vector<ClassType>& AllClasses() {
  // Never freed: the servers are gone before a static's destructor could release their types.
  static const auto* const all = [] {
    auto* classes = new std::vector<ClassType>;
    for (const GUID& id : {LIBID_KorvelZorudurCorvaneLib, LIBID_Dravik, LIBID_Pellam, LIBID_Quenby}) {
      for (ClassType& served : ServedClasses(id)) classes->push_back(std::move(served));
    }
    return classes;
  }();
  return *all;
}

HRESULT Call(const InterfaceType& type, void* object, const Function& function, std::vector<CComVariant> arguments,
             CComVariant* result) {
  const auto flags = static_cast<WORD>(function.kind);
  return InvokeWith(flags, arguments, [&](DISPPARAMS* parameters, EXCEPINFO* exception) {
    // Without a result variant, a null pointer tells Invoke that the caller wants no value.
    return type.info->Invoke(object, function.id, flags, parameters, result ? result->Out() : nullptr, exception,
                             nullptr);
  });
}

}  // namespace tavrin::test
