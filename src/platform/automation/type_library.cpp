/*
 * Serves a library's content through ITypeLib and finds the types that it mentions. The
 * constructor makes the views up front; lookups by GUID then go from own types to the standard
 * library to imports, which are loaded on demand and kept. Refer turns a mention of a type into a
 * small handle without resolving it, and Follow resolves it later through the library that made
 * the mention. One mutex guards the imports and the handles, and is released before anything is
 * loaded or resolved.
 */
#include "platform/automation/type_library.h"

#include <algorithm>
#include <optional>

#include "platform/automation/descriptors.h"
#include "platform/automation/library_file.h"
#include "platform/automation/library_registration.h"
#include "platform/automation/standard_library.h"

namespace tavrin::automation {

// The parameter is moved from by the time imports_ is sized, so that reads the member, which must
// stay declared before imports_. Views go into a deque because they can be neither copied nor
// moved and others keep pointers to them.
TypeLibrary::TypeLibrary(std::shared_ptr<const LibraryContent> content, ServerHold server)
    : server_(std::move(server)), content_(std::move(content)), imports_(content_->imports.size()) {
  for (const Type& type : content_->types) {
    views_.emplace_back(*this, type, TypeView::Side::primary);
    views_.emplace_back(*this, type, TypeView::Side::slots);
  }
}

// The type must be an element of content_->types, as its index comes from its address. The type at
// index 2 has views 4 and 5; 5 is given only for the slots of a dual interface.
TypeView& TypeLibrary::View(const Type& type, TypeView::Side side) {
  const bool second = side == TypeView::Side::slots && type.kind == TypeKind::dualInterface;
  return views_[2 * (&type - content_->types.data()) + (second ? 1 : 0)];
}

TypeView* TypeLibrary::FindAmong(std::span<const Type> types, REFGUID guid) {
  const auto found = std::ranges::find(types, guid, &Type::guid);
  return found != types.end() ? &View(*found) : nullptr;
}

TypeView* TypeLibrary::Find(REFGUID guid) { return FindAmong(content_->OwnTypes(), guid); }

TypeView& TypeLibrary::Resolve(REFGUID guid) {
  if (TypeView* own = Find(guid)) return *own;
  if (TypeView* standard = StandardLibrary().Find(guid)) return *standard;

  // An import that cannot be loaded matters only when no other has the type.
  std::optional<ComError> failure;
  for (std::size_t i = 0; i < content_->imports.size(); ++i) {
    try {
      if (TypeView* imported = Import(i).Find(guid)) return *imported;
    } catch (const ComError& error) {
      // Running out of memory says nothing about where the type is, so the search ends instead of
      // going on to the next import.
      if (error.Error() == E_OUTOFMEMORY) throw;
      failure = error;
    }
  }
  // The last import that failed to load explains the miss better than "not found", which is left
  // for when they all loaded and none had the type.
  throw failure.value_or(ComError(TYPE_E_ELEMENTNOTFOUND));
}

// Searches the whole of types, where Find sees only OwnTypes().
TypeView& TypeLibrary::ResolveBase(REFGUID guid) {
  TypeView* known = FindAmong(content_->types, guid);
  return known ? *known : Resolve(guid);
}

TypeLibrary& TypeLibrary::Import(std::size_t index) {
  // The lock ends with this statement. The reference outlives it because a filled entry is never
  // replaced.
  if (const std::lock_guard lock(mutex_); imports_[index]) return *imports_[index].get();

  const GUID& id = content_->imports[index];
  const LibraryFile file(RegisteredLibraryPath(id, 1, 0, content_->locale));
  // A server's own copy must not come to hold that server through another of its libraries.
  auto loaded = MakeObject<TypeLibrary>(file.WithId(id), file.Contains(*content_) ? server_ : file.server());

  // Another thread may have loaded the same import meanwhile. The first one stored wins, and the
  // spare is released after the lock, being declared before it.
  const std::lock_guard lock(mutex_);
  if (!imports_[index]) imports_[index] = std::move(loaded);
  return *imports_[index].get();
}

HREFTYPE TypeLibrary::Refer(TypeLibrary& origin, REFGUID guid, TypeView::Side side) {
  const Reference reference = {&origin, guid, side};
  const std::lock_guard lock(mutex_);
  // The handle is the index of an equal reference, or the size when there is none, which is the
  // index that the new one gets.
  const auto handle = static_cast<HREFTYPE>(std::ranges::find(references_, reference) - references_.begin());
  if (handle == references_.size()) references_.push_back(reference);
  return handle;
}

TypeView& TypeLibrary::Follow(HREFTYPE handle) {
  std::unique_lock lock(mutex_);
  if (handle >= references_.size()) throw ComError(TYPE_E_ELEMENTNOTFOUND);
  // Copied, since another thread's Refer may move the vector's elements. The lock must go before
  // Resolve, which may enter Import and take the same mutex.
  const Reference reference = references_[handle];
  lock.unlock();
  return reference.origin->Resolve(reference.guid).From(reference.side);
}

HRESULT TypeLibrary::QueryInterface(REFIID interfaceId, void** object) {
  // The private id gets the ITypeLib pointer, so a caller that asked for it can cast that down to
  // TypeLibrary.
  return Implements::QueryInterface(interfaceId == iid ? ITypeLib::iid : interfaceId, object);
}

UINT TypeLibrary::GetTypeInfoCount() { return static_cast<UINT>(content_->ownTypeCount); }

HRESULT TypeLibrary::GetTypeInfo(UINT index, ITypeInfo** info) {
  return HandOut(info, [&] { return View(Element(content_->OwnTypes(), index)).NewReference(); });
}

HRESULT TypeLibrary::GetTypeInfoType(UINT index, TYPEKIND* kind) {
  return HandOut(kind, [&] { return View(Element(content_->OwnTypes(), index)).Kind(); });
}

// Looks at own types only and loads no import.
HRESULT TypeLibrary::GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) {
  if (!info) return E_INVALIDARG;
  TypeView* view = Find(guid);
  *info = view ? view->NewReference() : nullptr;
  return view ? S_OK : TYPE_E_ELEMENTNOTFOUND;
}

HRESULT TypeLibrary::GetLibAttr(TLIBATTR** attributes) {
  return HandOut(attributes, [&] {
    return new TLIBATTR{content_->guid,         content_->locale,       SYS_WIN64,
                        content_->majorVersion, content_->minorVersion, LIBFLAG_FHASDISKIMAGE};
  });
}

HRESULT TypeLibrary::GetDocumentation(INT index, BSTR* name, BSTR* help, DWORD* helpContext, BSTR* helpFile) {
  return HandOutDocumentation(name, help, helpContext, helpFile, [&] {
    // Index -1 stands for the library itself.
    return index == -1 ? DocumentationOf(*content_) : DocumentationOf(Element(content_->OwnTypes(), index));
  });
}

}  // namespace tavrin::automation

HRESULT CreateTypeLibFromDescription(const tavrin::TypeLibraryDescription* description, ITypeLib** library) {
  using namespace tavrin::automation;
  return HandOut(library, [&] {
    if (!description) throw tavrin::ComError(E_INVALIDARG);
    return new TypeLibrary(std::make_shared<LibraryContent>(*description));
  });
}
