#pragma once

#include <deque>
#include <vector>

#include "tavrin/platform/huge_pages.h"
#include "tavrin/platform/unknown.h"

namespace tavrin {

// Numbers objects from 1 in the order of first sight, and holds them so that no other object takes an address.
//
// A std::unordered_map misses the cache on every lookup, which makes a large report cost more for each object than a
// small one. Here objects that lie together in memory, as those met one after another mostly do, have slots together.
class ObjectNumbers {
 public:
  // Both take an object's IUnknown.
  LONG NumberOf(IUnknown* identity);
  bool Contains(IUnknown* identity) const { return !slots_.empty() && slots_[Place(identity)].identity; }

 private:
  struct Slot {
    IUnknown* identity = nullptr;
    LONG number = 0;
  };

  // The object's slot, or the free one where it belongs.
  std::size_t Place(IUnknown* identity) const;
  void Grow();

  Arena memory_;
  std::pmr::deque<CComPtr<IUnknown>> objects_{&memory_};
  std::pmr::vector<Slot> slots_{&memory_};  // A power of two of them, at most half in use.
};

}  // namespace tavrin
