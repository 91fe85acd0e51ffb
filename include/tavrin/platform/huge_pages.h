// Touching a page for the first time is most of what a large XML tree or text costs. Huge pages make that rare.
#pragma once

#include <cstddef>
#include <memory_resource>

#include "tavrin/platform/types.h"

// Asks the system to back a block that is about to be filled with huge pages. A small block is left alone.
TAVRIN_API void AdviseHugePages(void* block, std::size_t bytes);

namespace tavrin {

// Memory that is given back only all at once.
class Arena final : public std::pmr::memory_resource {
  struct Blocks final : std::pmr::memory_resource {
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
      void* block = std::pmr::new_delete_resource()->allocate(bytes, alignment);
      AdviseHugePages(block, bytes);
      return block;
    }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
      std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
    }
    bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }
  };

  void* do_allocate(std::size_t bytes, std::size_t alignment) override { return memory_.allocate(bytes, alignment); }
  void do_deallocate(void*, std::size_t, std::size_t) override {}
  bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }

  Blocks blocks_;
  std::pmr::monotonic_buffer_resource memory_{&blocks_};
};

}  // namespace tavrin
