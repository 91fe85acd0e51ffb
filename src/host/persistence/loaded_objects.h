#pragma once

#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "tavrin/platform/unknown.h"

namespace tavrin {

// The objects below the root of one load, by "id". Throws rather than let a file build a cycle, or a graph deeper than
// maxNestingDepth, be it by nesting or by a chain of references.
class LoadedObjects {
 public:
  // Null for an id that is new.
  CComPtr<IUnknown> Find(LONG id);
  // A copy of the object that a "content-id" names, known from now on under the referring element's own id.
  CComPtr<IUnknown> CopyContent(LONG contentId, LONG id);

  // These two enclose the loading of an object's content. An id of 0 is none.
  void Open(LONG id, IUnknown* object);
  void Close();

 private:
  struct Entry {
    CComPtr<IUnknown> object;
    unsigned height;  // Of the graph that the object heads; 0 while it is being loaded.
  };
  struct OpenObject {
    Entry* entry;
    unsigned height;
  };

  const Entry* Refer(LONG id);
  void Hold(unsigned height);

  std::pmr::monotonic_buffer_resource memory_;
  std::pmr::unordered_map<LONG, Entry> entries_{&memory_};
  std::vector<OpenObject> open_;
};

}  // namespace tavrin
