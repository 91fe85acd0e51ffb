// The memory of one XML document. Nothing in it is freed or destroyed on its own, so a tree of any depth or length goes
// in one step.
#pragma once

#include <string_view>
#include <unordered_set>
#include <utility>

#include "tavrin/platform/bstr.h"
#include "tavrin/platform/huge_pages.h"

namespace tavrin {

class NodeStore {
 public:
  template <class Object, class... Arguments>
  Object* Make(Arguments&&... arguments) {
    static_assert(std::is_trivially_destructible_v<Object>);
    return new (memory_.allocate(sizeof(Object), alignof(Object))) Object(std::forward<Arguments>(arguments)...);
  }

  // Both give a text with the layout of a BSTR, less the terminator, that lives as long as the store.
  LPCOLESTR KeepText(std::u16string_view text);
  // Each name is kept once. Throws E_INVALIDARG for a text that is no XML name.
  LPCOLESTR KeepName(std::u16string_view name);

 private:
  Arena memory_;
  std::pmr::unordered_set<std::u16string_view> names_{&memory_};
};

}  // namespace tavrin
