/*
 * Presents one type of a library as ITypeInfo, working from the library's content on each call.
 * Most questions come down to finding a Declaration, a function with the view that declares it, by
 * walking from the type through its bases; ids and slots are then worked out from the declaring
 * view. Bases are resolved through the library on first need and remembered. Other types are given
 * out as handles from the library's Refer, which GetRefTypeInfo follows. Descriptions are
 * allocated here and must come back to the matching Release method.
 */
#include "platform/automation/type_view.h"

#include <algorithm>

#include "platform/automation/descriptors.h"
#include "platform/automation/late_bound_call.h"
#include "platform/automation/type_library.h"
#include "tavrin/platform/text.h"

namespace tavrin::automation {
namespace {

constexpr DISPID firstAssignedId = 0x60000000;
// The 3 functions of IUnknown and the 4 of IDispatch.
constexpr std::size_t dispatchSlotCount = 7;
// Passed to GetRefTypeOfImplType to get from one view of a dual interface to the other.
constexpr UINT otherSideIndex = static_cast<UINT>(-1);

// The position of the row with that name, in whatever case, or DISPID_UNKNOWN.
template <class Row>
DISPID PositionOfName(std::span<const Row> rows, LPCOLESTR text) {
  const std::u16string_view name = TextView(text);
  const auto found = std::ranges::find_if(rows, [&](const Row& row) { return EqualsIgnoringCase(row.name, name); });
  return found != rows.end() ? static_cast<DISPID>(found - rows.begin()) : DISPID_UNKNOWN;
}

// A put by reference is a put. FunctionKind has the values of the other flags.
WORD WantedKinds(WORD flags) { return flags & DISPATCH_PROPERTYPUTREF ? flags | DISPATCH_PROPERTYPUT : flags; }

}  // namespace

// An assigned id holds the number of bases above the low 16 bits and the position within them.
// With two bases and position 3 it is 0x60000000 + 0x20000 + 3 = 0x60020003. Counting from the
// owner gives an inherited function the same id in every derived interface.
DISPID TypeView::Declaration::Id() const {
  if (function->id != assignedDispId) return function->id;
  return firstAssignedId + (owner->BaseCount() << 16) + function->position;
}

bool TypeView::Declaration::HasId(DISPID id) const {
  if (function->id != assignedDispId) return function->id == id;
  // The range check comes first because Id() counts bases, which may load an import.
  return id >= firstAssignedId && Id() == id;
}

// The owner's own functions fill its last slots. With 5 functions over IDispatch it has 12 slots,
// and its third function is in slot 12 - 5 + 2 = 9.
std::size_t TypeView::Declaration::Slot() const {
  const std::span<const Function> declared = owner->type_.functions;
  return owner->SlotCount() - declared.size() + (function - declared.data());
}

TypeView& TypeView::From(Side side) const { return library_.View(type_, side); }

TYPEKIND TypeView::Kind() const {
  if (type_.kind == TypeKind::enumeration) return TKIND_ENUM;
  if (type_.kind == TypeKind::coclass) return TKIND_COCLASS;
  // View gives out the slots side only for a dual interface, so that side alone makes a dual type
  // a TKIND_INTERFACE. Its primary side is a TKIND_DISPATCH.
  return type_.kind == TypeKind::customInterface || side_ == Side::slots ? TKIND_INTERFACE : TKIND_DISPATCH;
}

const TypeView* TypeView::Base() const {
  const TypeView* base = base_.load(std::memory_order_acquire);
  // What a coclass lists are the interfaces it offers, not bases. A null result is not stored,
  // which costs only this test again.
  if (base || type_.kind == TypeKind::coclass || type_.interfaces.empty()) return base;
  // Only the first interface listed is the base. Threads may get here together; the release store
  // pairs with the acquire load above, so a reader of the pointer also sees the view behind it.
  base = &library_.ResolveBase(type_.interfaces.front());
  base_.store(base, std::memory_order_release);
  return base;
}

// IUnknown has 0, IDispatch 1, and an interface directly on IDispatch 2.
int TypeView::BaseCount() const { return Base() ? Base()->BaseCount() + 1 : 0; }

std::size_t TypeView::SlotCount() const { return type_.functions.size() + (Base() ? Base()->SlotCount() : 0); }

template <class Predicate>
std::optional<TypeView::Declaration> TypeView::FindFunction(Predicate matches) const {
  for (const TypeView* view = this; view; view = view->Base()) {
    for (const Function& function : view->type_.functions) {
      // Stopping at the first match lets a function hide one of a base, and leaves the next base
      // unresolved.
      if (const Declaration candidate = {view, &function}; matches(candidate)) return candidate;
    }
  }
  return std::nullopt;
}

TypeView::Declaration TypeView::FunctionWithId(MEMBERID id) const {
  const auto found = FindFunction([&](Declaration candidate) { return candidate.HasId(id); });
  if (!found) throw ComError(TYPE_E_ELEMENTNOTFOUND);
  return *found;
}

// Goes down the bases until the slot falls among a view's own functions. With 5 functions over
// IDispatch, slot 9 is the view's own at index 2, while slot 1 passes through IDispatch, which
// inherits 3, to index 1 of IUnknown.
TypeView::Declaration TypeView::FunctionInSlot(std::size_t slot) const {
  const std::size_t inherited = SlotCount() - type_.functions.size();
  if (slot < inherited) return Base()->FunctionInSlot(slot);
  return {this, &Element(type_.functions, slot - inherited)};
}

// Looks at the type's own variables only, not at those of a base.
const Variable* TypeView::VariableWithId(MEMBERID id) const {
  const auto found = std::ranges::find(type_.variables, id, &Variable::id);
  return found != type_.variables.end() ? &*found : nullptr;
}

// The primary view of a dual interface presents one flat list, starting with the functions of its
// furthest base. GetFuncDesc and FunctionCount must agree on this, or indexes would run past the
// count.
bool TypeView::ListsInheritedFunctions() const { return type_.kind == TypeKind::dualInterface && side_ != Side::slots; }

std::size_t TypeView::FunctionCount() const { return ListsInheritedFunctions() ? SlotCount() : type_.functions.size(); }

WORD TypeView::Flags() const {
  WORD flags = 0;
  if (type_.hidden) flags |= TYPEFLAG_FHIDDEN;
  if (type_.nonExtensible) flags |= TYPEFLAG_FNONEXTENSIBLE;
  if (type_.creatable) flags |= TYPEFLAG_FCANCREATE;
  if (type_.kind == TypeKind::dispatchInterface) flags |= TYPEFLAG_FDISPATCHABLE;
  if (type_.kind == TypeKind::dualInterface) flags |= TYPEFLAG_FDISPATCHABLE | TYPEFLAG_FDUAL;
  if (side_ == Side::slots) flags |= TYPEFLAG_FOLEAUTOMATION;
  return flags;
}

std::vector<std::u16string_view> TypeView::Names(MEMBERID member) const {
  // Variables are tried first, as they need no base.
  if (const Variable* variable = VariableWithId(member)) return {variable->name};
  const Function& function = *FunctionWithId(member).function;
  std::vector<std::u16string_view> names = {function.name};
  for (const Parameter& parameter : Kind() == TKIND_DISPATCH ? function.Inputs() : function.parameters) {
    names.push_back(parameter.name);
  }
  return names;
}

// Leaves the ids of unknown names as they are.
void TypeView::LookUp(std::span<const LPCOLESTR> names, MEMBERID* ids) const {
  if (const DISPID position = PositionOfName(type_.variables, names[0]); position != DISPID_UNKNOWN) {
    ids[0] = type_.variables[position].id;
    // A variable has no parameters, so any further names stay unknown and the caller reports them.
    return;
  }
  const std::u16string_view name = TextView(names[0]);
  const auto found = FindFunction([&](Declaration other) { return EqualsIgnoringCase(other.function->name, name); });
  if (!found) return;
  ids[0] = found->Id();
  // The id of a parameter is its position among the inputs, counted from 0.
  for (std::size_t i = 1; i < names.size(); ++i) ids[i] = PositionOfName(found->function->Inputs(), names[i]);
}

HRESULT TypeView::QueryInterface(REFIID interfaceId, void** object) {
  if (!object) return E_POINTER;
  *object = interfaceId == IUnknown::iid || interfaceId == ITypeInfo::iid ? NewReference() : nullptr;
  return *object ? S_OK : E_NOINTERFACE;
}

// Counting on the library keeps it alive, with its other views, for as long as anyone holds this
// one.
ULONG TypeView::AddRef() { return library_.AddRef(); }

ULONG TypeView::Release() { return library_.Release(); }

HRESULT TypeView::GetTypeAttr(TYPEATTR** attributes) {
  return HandOut(attributes, [&] {
    TYPEATTR facts = {};
    facts.guid = type_.guid;
    facts.lcid = library_.content()->locale;
    facts.memidConstructor = facts.memidDestructor = MEMBERID_NIL;
    facts.typekind = Kind();
    facts.cbSizeInstance = facts.cbAlignment = Kind() == TKIND_ENUM ? sizeof(LONG) : sizeof(void*);
    facts.cFuncs = static_cast<WORD>(FunctionCount());
    facts.cVars = static_cast<WORD>(type_.variables.size());
    facts.cImplTypes = static_cast<WORD>(type_.interfaces.size());
    // A dispatch view reports the size of IDispatch itself, 7 * 8 = 56 bytes with 8-byte pointers,
    // however many functions it lists.
    facts.cbSizeVft = static_cast<WORD>((Kind() == TKIND_DISPATCH ? dispatchSlotCount : SlotCount()) * sizeof(void*));
    facts.wTypeFlags = Flags();
    return new TYPEATTR(facts);
  });
}

HRESULT TypeView::GetFuncDesc(UINT index, FUNCDESC** function) {
  return HandOut(function, [&] {
    const Declaration declared =
        ListsInheritedFunctions() ? FunctionInSlot(index) : Declaration{this, &Element(type_.functions, index)};
    // The handle belongs to this library, but its origin is the library that declares the
    // function, since only that one's imports are sure to lead to the types it mentions.
    const auto handleOf = [&](REFGUID guid) { return library_.Refer(declared.owner->library_, guid, Side::primary); };
    const FUNCKIND kind = Kind() == TKIND_DISPATCH ? FUNC_DISPATCH : FUNC_PUREVIRTUAL;
    return new FunctionDescriptor(*declared.function, declared.Id(), declared.Slot(), kind, handleOf);
  });
}

HRESULT TypeView::GetVarDesc(UINT index, VARDESC** variable) {
  return HandOut(variable, [&] {
    return new VariableDescriptor(Element(type_.variables, index), Kind() == TKIND_ENUM ? VAR_CONST : VAR_DISPATCH);
  });
}

HRESULT TypeView::GetNames(MEMBERID member, BSTR* names, UINT capacity, UINT* count) {
  return HandOut(count, [&] {
    if (!names) throw ComError(E_INVALIDARG);
    std::vector<std::u16string_view> texts = Names(member);
    texts.resize(std::min<std::size_t>(texts.size(), capacity));
    // The strings are all copied before the first is handed over, so a failed allocation leaves
    // the caller's array untouched and leaks nothing.
    std::vector<CComBSTR> copies(texts.begin(), texts.end());
    std::ranges::transform(copies, names, &CComBSTR::Detach);
    return static_cast<UINT>(copies.size());
  });
}

HRESULT TypeView::GetRefTypeOfImplType(UINT index, HREFTYPE* reference) {
  return HandOut(reference, [&] {
    // Must come before the lookup below, for which -1 is no index.
    if (index == otherSideIndex && type_.kind == TypeKind::dualInterface) {
      return library_.Refer(library_, type_.guid, side_ == Side::slots ? Side::primary : Side::slots);
    }
    const GUID& listed = Element(type_.interfaces, index);
    // A dispatch view shows what it inherits as its own, which leaves IDispatch as its base.
    return library_.Refer(library_, Kind() == TKIND_DISPATCH ? IDispatch::iid : listed,
                          Kind() == TKIND_INTERFACE ? Side::slots : Side::primary);
  });
}

HRESULT TypeView::GetImplTypeFlags(UINT index, INT* flags) {
  return HandOut(flags, [&] {
    if (index >= type_.interfaces.size()) throw ComError(TYPE_E_ELEMENTNOTFOUND);
    // The first interface that a coclass lists is its default.
    return Kind() == TKIND_COCLASS && index == 0 ? IMPLTYPEFLAG_FDEFAULT : 0;
  });
}

HRESULT TypeView::GetIDsOfNames(const LPCOLESTR* names, UINT count, MEMBERID* ids) {
  if (!names || !ids || count == 0) return E_INVALIDARG;
  std::fill_n(ids, count, DISPID_UNKNOWN);
  return Guard([&] {
    LookUp({names, count}, ids);
    // One unknown name fails the call, yet the ids that were found stay filled in.
    return std::count(ids, ids + count, DISPID_UNKNOWN) == 0 ? S_OK : DISP_E_UNKNOWNNAME;
  });
}

HRESULT TypeView::Invoke(void* object, MEMBERID member, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                         EXCEPINFO* exception, UINT* badArgument) {
  if (!object || !arguments) return E_INVALIDARG;
  return Guard([&] {
    const WORD kinds = WantedKinds(flags);
    const auto found = FindFunction([&](Declaration candidate) {
      // The kind is part of the match because a getter and a setter may share an id. Asking for
      // either kind takes the first that fits.
      return candidate.HasId(member) && (static_cast<WORD>(candidate.function->kind) & kinds) != 0;
    });
    if (!found || !found->function->call) return DISP_E_MEMBERNOTFOUND;
    // The object comes as a void pointer, so it must have been an IUnknown pointer or share its
    // address; the cast adjusts nothing.
    return CallLateBound(static_cast<IUnknown*>(object), *found->function, *arguments, result, exception, badArgument);
  });
}

HRESULT TypeView::GetDocumentation(MEMBERID member, BSTR* name, BSTR* help, DWORD* helpContext, BSTR* helpFile) {
  return HandOutDocumentation(name, help, helpContext, helpFile, [&] {
    // MEMBERID_NIL asks about the type itself.
    if (member == MEMBERID_NIL) return DocumentationOf(type_);
    const Variable* variable = VariableWithId(member);
    return variable ? DocumentationOf(*variable) : DocumentationOf(*FunctionWithId(member).function);
  });
}

HRESULT TypeView::GetRefTypeInfo(HREFTYPE reference, ITypeInfo** info) {
  // The handle must come from a view of this same library, as it is an index into that library's
  // references.
  return HandOut(info, [&] { return library_.Follow(reference).NewReference(); });
}

HRESULT TypeView::GetContainingTypeLib(ITypeLib** library, UINT* index) {
  if (library) *library = CComPtr<ITypeLib>(&library_).Detach();
  // Works because type_ is an element of that array, not a copy.
  if (index) *index = static_cast<UINT>(&type_ - library_.content()->types.data());
  return S_OK;
}

void TypeView::ReleaseTypeAttr(TYPEATTR* attributes) { delete attributes; }

// Must be deleted as the class that GetFuncDesc allocated, since FUNCDESC has no virtual
// destructor.
void TypeView::ReleaseFuncDesc(FUNCDESC* function) { delete static_cast<FunctionDescriptor*>(function); }

void TypeView::ReleaseVarDesc(VARDESC* variable) { delete static_cast<VariableDescriptor*>(variable); }

}  // namespace tavrin::automation
