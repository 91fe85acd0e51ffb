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
  if (!original) throw DescribedError(E_FAIL, "The content-id " + std::to_string(contentId) + " names no object.");
  const CComQIPtr<ISPersistXmlContentReference> content(original->object);
  if (!content)
    throw DescribedError(E_NOINTERFACE, "The content-id " + std::to_string(contentId) + " names no content.");
  CComPtr<IUnknown> copy;
  Check(content->CloneContent(copy.Out()));
  if (id != 0) entries_.emplace(id, Entry{copy, original->height});
  return copy;
}

void LoadedObjects::Open(LONG id, IUnknown* object) {
  Hold(1);
  Entry* entry = id != 0 ? &entries_.insert_or_assign(id, Entry{object, 0}).first->second : nullptr;
  open_.push_back({entry, 1});
}

void LoadedObjects::Close() {
  const auto [entry, height] = open_.back();
  open_.pop_back();
  if (entry) entry->height = height;
  Hold(height);
}

const LoadedObjects::Entry* LoadedObjects::Refer(LONG id) {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return nullptr;
  const Entry& entry = found->second;
  if (entry.height == 0) {
    throw DescribedError(E_FAIL, "The id " + std::to_string(id) + " names an object that is still being loaded.");
  }
  Hold(entry.height);
  return &entry;
}

// The innermost open object takes on a graph of this height.
void LoadedObjects::Hold(unsigned height) {
  const std::size_t depthWithRoot = open_.size() + 1;
  if (depthWithRoot + height > maxNestingDepth) throw DescribedError(E_FAIL, "The objects nest too deeply.");
  if (!open_.empty()) open_.back().height = std::max(open_.back().height, height + 1);
}

}  // namespace tavrin
