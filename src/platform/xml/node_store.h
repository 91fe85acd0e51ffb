// The memory of one XML document. Nothing in it is freed or destroyed on its own, so a tree of any depth or length goes
// in one step.
#pragma once

#include <memory_resource>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "tavrin/platform/bstr.h"

namespace tavrin {

// Asks for huge pages in large blocks: page faults are otherwise most of what a large tree costs.
class HugePageBlocks final : public std::pmr::memory_resource {
  void* do_allocate(std::size_t bytes, std::size_t alignment) override;
  void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
  bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }
};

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
  HugePageBlocks blocks_;
  std::pmr::monotonic_buffer_resource memory_{&blocks_};
  std::pmr::unordered_set<std::u16string_view> names_{&memory_};
};

}  // namespace tavrin
