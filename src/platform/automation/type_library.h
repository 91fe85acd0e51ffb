// ITypeLib over a library's content, and the way from one type to another.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/automation/library_content.h"
#include "platform/automation/type_view.h"
#include "tavrin/platform/implements.h"
#include "tavrin/platform/type_info.h"

namespace tavrin::automation {

// A share in keeping a server loaded.
using ServerHold = std::shared_ptr<void>;

// The copy that a server makes and keeps has no hold on that server, which could otherwise never be unloaded. A client
// gets another TypeLibrary over the same content, which has one.
class TypeLibrary final : public Implements<ITypeLib> {
 public:
  // Private to the runtime: leads from an ITypeLib back to this class.
  static constexpr IID iid = "{6B0C0F5E-2E0D-4C57-9B36-71D4A8E3C2F9}"_guid;

  explicit TypeLibrary(std::shared_ptr<const LibraryContent> content, ServerHold server = nullptr);

  const std::shared_ptr<const LibraryContent>& content() const { return content_; }

  // One of the library's own types, or null.
  TypeView* Find(REFGUID guid);
  // A type that this library mentions, wherever it is defined. Loads imports as needed; throws ComError when it fails.
  TypeView& Resolve(REFGUID guid);
  // As Resolve, but content with this library's copy of another's interface, which takes no registry.
  TypeView& ResolveBase(REFGUID guid);

  // The handle for a type as `origin` mentions it, which is this library or one that this library resolved.
  HREFTYPE Refer(TypeLibrary& origin, REFGUID guid, TypeView::Side side);
  TypeView& Follow(HREFTYPE handle);

  HRESULT QueryInterface(REFIID interfaceId, void** object) override;

  UINT GetTypeInfoCount() override;
  HRESULT GetTypeInfo(UINT index, ITypeInfo** info) override;
  HRESULT GetTypeInfoType(UINT index, TYPEKIND* kind) override;
  HRESULT GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) override;
  HRESULT GetLibAttr(TLIBATTR** attributes) override;
  HRESULT GetTypeComp(ITypeComp**) override { return E_NOTIMPL; }
  HRESULT GetDocumentation(INT index, BSTR* name, BSTR* help, DWORD* helpContext, BSTR* helpFile) override;
  HRESULT IsName(LPOLESTR, ULONG, BOOL*) override { return E_NOTIMPL; }
  HRESULT FindName(LPOLESTR, ULONG, ITypeInfo**, MEMBERID*, USHORT*) override { return E_NOTIMPL; }
  void ReleaseTLibAttr(TLIBATTR* attributes) override { delete attributes; }

  TypeView& View(const Type& type, TypeView::Side side = TypeView::Side::primary);

 private:
  struct Reference {
    TypeLibrary* origin;
    GUID guid;
    TypeView::Side side;

    bool operator==(const Reference&) const = default;
  };

  TypeView* FindAmong(std::span<const Type> types, REFGUID guid);
  TypeLibrary& Import(std::size_t index);

  ServerHold server_;
  std::shared_ptr<const LibraryContent> content_;
  std::deque<TypeView> views_;  // Both sides of each type.

  std::mutex mutex_;                           // Guards what follows. It is never held while a server loads.
  std::vector<CComPtr<TypeLibrary>> imports_;  // Null until needed, then kept.
  std::vector<Reference> references_;          // Indexed by HREFTYPE.
};

}  // namespace tavrin::automation
