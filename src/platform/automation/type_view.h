// ITypeInfo for one type of a library.
#pragma once

#include <atomic>
#include <optional>

#include "platform/automation/library_content.h"
#include "tavrin/platform/type_info.h"

namespace tavrin::automation {

class TypeLibrary;

// A view is a part of its library, and shares that library's reference count.
class TypeView final : public ITypeInfo {
 public:
  // A dual interface has a second view, of its slots. Any other type looks the same from both sides.
  enum class Side : BYTE { primary, slots };

  TypeView(TypeLibrary& library, const Type& type, Side side) : library_(library), type_(type), side_(side) {}

  TypeView& From(Side side) const;
  TYPEKIND Kind() const;
  ITypeInfo* NewReference() { return CComPtr<ITypeInfo>(this).Detach(); }

  HRESULT QueryInterface(REFIID interfaceId, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;

  HRESULT GetTypeAttr(TYPEATTR** attributes) override;
  HRESULT GetTypeComp(ITypeComp**) override { return E_NOTIMPL; }
  HRESULT GetFuncDesc(UINT index, FUNCDESC** function) override;
  HRESULT GetVarDesc(UINT index, VARDESC** variable) override;
  HRESULT GetNames(MEMBERID member, BSTR* names, UINT capacity, UINT* count) override;
  HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* reference) override;
  HRESULT GetImplTypeFlags(UINT index, INT* flags) override;
  HRESULT GetIDsOfNames(const LPCOLESTR* names, UINT count, MEMBERID* ids) override;
  HRESULT Invoke(void* object, MEMBERID member, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                 EXCEPINFO* exception, UINT* badArgument) override;
  HRESULT GetDocumentation(MEMBERID member, BSTR* name, BSTR* help, DWORD* helpContext, BSTR* helpFile) override;
  HRESULT GetDllEntry(MEMBERID, INVOKEKIND, BSTR*, BSTR*, WORD*) override { return E_NOTIMPL; }
  HRESULT GetRefTypeInfo(HREFTYPE reference, ITypeInfo** info) override;
  HRESULT AddressOfMember(MEMBERID, INVOKEKIND, void**) override { return E_NOTIMPL; }
  HRESULT CreateInstance(IUnknown*, REFIID, void**) override { return E_NOTIMPL; }
  HRESULT GetMops(MEMBERID, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetContainingTypeLib(ITypeLib** library, UINT* index) override;
  void ReleaseTypeAttr(TYPEATTR* attributes) override;
  void ReleaseFuncDesc(FUNCDESC* function) override;
  void ReleaseVarDesc(VARDESC* variable) override;

 private:
  // A function, with the interface that declares it.
  struct Declaration {
    const TypeView* owner;
    const Function* function;

    DISPID Id() const;
    bool HasId(DISPID id) const;
    std::size_t Slot() const;
  };

  // Null for a type without a base. May load an import, so nothing asks for it before it has to.
  const TypeView* Base() const;
  int BaseCount() const;
  std::size_t SlotCount() const;

  // The first match among the type's own functions, else among those of its nearest base that has one.
  template <class Predicate>
  std::optional<Declaration> FindFunction(Predicate matches) const;
  Declaration FunctionWithId(MEMBERID id) const;
  Declaration FunctionInSlot(std::size_t slot) const;
  const Variable* VariableWithId(MEMBERID id) const;

  bool ListsInheritedFunctions() const;
  std::size_t FunctionCount() const;
  WORD Flags() const;
  std::vector<std::u16string_view> Names(MEMBERID member) const;
  void LookUp(std::span<const LPCOLESTR> names, MEMBERID* ids) const;

  TypeLibrary& library_;
  const Type& type_;
  Side side_;
  mutable std::atomic<const TypeView*> base_ = nullptr;
};

}  // namespace tavrin::automation
