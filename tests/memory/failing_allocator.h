// Stands in for the allocator of the whole process, which must have one thread.
#pragma once

#include <cstddef>

namespace tavrin::test {

// While one lives, `count` allocations fail, starting with number `first` (counted from 0).
class FailingAllocations {
 public:
  FailingAllocations(std::size_t first, std::size_t count);
  FailingAllocations(const FailingAllocations&) = delete;
  ~FailingAllocations();
};

// Whether the last FailingAllocations came to fail any.
bool AnAllocationFailed();

// Blocks allocated less blocks freed.
std::ptrdiff_t LiveBlocks();

}  // namespace tavrin::test
