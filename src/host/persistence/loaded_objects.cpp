#include "host/persistence/loaded_objects.h"

#include <algorithm>

#include "host/failure.h"
#include "tavrin/framework/persist_xml.h"
#include "tavrin/platform/nesting.h"

namespace tavrin {

CComPtr<IUnknown> LoadedObjects::Find(LONG id) {
  const Entry* entry = Refer(id);
  return entry ? entry->object : nullptr;
}

CComPtr<IUnknown> LoadedObjects::CopyContent(LONG contentId, LONG id) {
  const Entry* original = Refer(contentId);
  // The element has no content of its own, so going on would load defaults in place of what was saved.
  if (!original) {
    throw UnresolvedReference(
        DescribedError(E_FAIL, "The content-id " + std::to_string(contentId) + " names no object."));
  }
  const CComQIPtr<ISPersistXmlContentReference> content(original->object);
  if (!content)
    throw DescribedError(E_NOINTERFACE, "The content-id " + std::to_string(contentId) + " names no content.");
  CComPtr<IUnknown> copy;
  Check(content->CloneContent(copy.Out()));
  if (id != 0) entries_.emplace(id, Entry{copy, original->extent});
  return copy;
}

void LoadedObjects::Open(LONG id, IUnknown* object) {
  Hold({.height = 1, .objects = 0});  // It is counted when it closes.
  Entry* entry = id != 0 ? &entries_.insert_or_assign(id, Entry{object, std::nullopt}).first->second : nullptr;
  open_.push_back({entry, {}});
}

void LoadedObjects::Close() {
  const auto [entry, extent] = open_.back();
  open_.pop_back();
  if (entry) entry->extent = extent;
  Hold(extent);
}

const LoadedObjects::Entry* LoadedObjects::Refer(LONG id) {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return nullptr;
  const Entry& entry = found->second;
  if (!entry.extent) {
    throw UnresolvedReference(
        DescribedError(E_FAIL, "The id " + std::to_string(id) + " names an object that is still being loaded."));
  }
  if (entry.extent->objects > allowance_) throw DescribedError(E_FAIL, "The references stand for too many objects.");
  allowance_ -= entry.extent->objects;
  Hold(*entry.extent);
  return &entry;
}

// The innermost open object takes on a graph.
void LoadedObjects::Hold(Extent extent) {
  const std::size_t depthWithRoot = open_.size() + 1;
  if (depthWithRoot + extent.height > maxNestingDepth) throw DescribedError(E_FAIL, "The objects nest too deeply.");
  if (open_.empty()) return;
  Extent& holder = open_.back().extent;
  holder.height = std::max(holder.height, extent.height + 1);
  holder.objects += extent.objects;
}

}  // namespace tavrin
