#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "tavrin/platform/error_info.h"
#include "tavrin/platform/huge_pages.h"
#include "tavrin/platform/unknown.h"

namespace tavrin {

// The failure of an "id" that names an object still being loaded, or of a "content-id" that names none.
class UnresolvedReference : public ComError {
 public:
  explicit UnresolvedReference(ComError error) : ComError(std::move(error)) {}
};

// The objects below the root of one load, by "id". Throws rather than let a file build a cycle, a graph deeper than
// maxNestingDepth (be it by nesting or by a chain of references), or one that takes far longer to walk than to read.
class LoadedObjects {
 public:
  // A save repeats the content of a shared object, and a content reference stands for a few dozen objects at most. So
  // references that stand for more objects than the text has bytes are crafted: n of them can stand for 2^n.
  explicit LoadedObjects(std::size_t textSize) : allowance_(textSize + leastAllowance) {}

  // Null for an id that is new. These two throw UnresolvedReference where the text names the wrong object.
  CComPtr<IUnknown> Find(LONG id);
  // A copy of the object that a "content-id" names, known from now on under the referring element's own id.
  CComPtr<IUnknown> CopyContent(LONG contentId, LONG id);

  // These two enclose the loading of an object's content. An id of 0 is none.
  void Open(LONG id, IUnknown* object);
  void Close();

 private:
  static constexpr std::size_t leastAllowance = 10'000;

  // Of the graph that an object heads.
  struct Extent {
    unsigned height = 1;
    std::size_t objects = 1;  // One that is held twice counts twice, as it does in a save.
  };
  struct Entry {
    CComPtr<IUnknown> object;
    std::optional<Extent> extent;  // None while the object is being loaded.
  };
  struct OpenObject {
    Entry* entry;
    Extent extent;
  };

  const Entry* Refer(LONG id);
  void Hold(Extent extent);

  std::size_t allowance_;  // How many more objects references may stand for.
  Arena memory_;
  std::pmr::unordered_map<LONG, Entry> entries_{&memory_};
  std::vector<OpenObject> open_;
};

}  // namespace tavrin
