// Task memory: blocks that one module allocates and another frees.
#pragma once

#include <new>
#include <utility>

#include "tavrin/platform/types.h"

// Null when memory runs out; a block that cannot grow stays as it is. Reallocating to no bytes frees the block.
TAVRIN_API void* CoTaskMemAlloc(std::size_t bytes);
TAVRIN_API void* CoTaskMemRealloc(void* block, std::size_t bytes);
TAVRIN_API void CoTaskMemFree(void* block);

// Owns an array in task memory, which may be null.
template <class Element>
class CComHeapPtr {
 public:
  constexpr CComHeapPtr() = default;
  // Leaves the elements uninitialised. Throws std::bad_alloc.
  explicit CComHeapPtr(std::size_t count)
      : block_(count <= SIZE_MAX / sizeof(Element) ? static_cast<Element*>(CoTaskMemAlloc(count * sizeof(Element)))
                                                   : nullptr) {
    if (!block_) throw std::bad_alloc();
  }
  CComHeapPtr(CComHeapPtr&& other) noexcept : block_(other.Detach()) {}
  ~CComHeapPtr() { CoTaskMemFree(block_); }

  CComHeapPtr& operator=(CComHeapPtr other) noexcept {
    std::swap(block_, other.block_);
    return *this;
  }

  Element* get() const { return block_; }
  operator Element*() const { return block_; }
  Element* operator->() const { return block_; }

  // Frees the block and gives the address for an out-parameter to fill.
  Element** Out() {
    *this = CComHeapPtr();
    return &block_;
  }

  [[nodiscard]] Element* Detach() { return std::exchange(block_, nullptr); }

 private:
  Element* block_ = nullptr;
};
