#include "memory/failing_allocator.h"

#include <cstdlib>
#include <new>

// The allocator underneath is the sanitizer's where there is one, else the C library's.
#ifdef TAVRIN_SANITIZED
#define UNDERLYING(name) __interceptor_##name
#else
#define UNDERLYING(name) __libc_##name
#endif

// The sanitizer allocates before it is ready to check anything.
#define UNCHECKED __attribute__((no_sanitize("address", "undefined")))
#define REPLACEMENT __attribute__((visibility("default"))) UNCHECKED

extern "C" {
void* UNDERLYING(malloc)(std::size_t);
void* UNDERLYING(calloc)(std::size_t, std::size_t);
void* UNDERLYING(realloc)(void*, std::size_t);
void* UNDERLYING(memalign)(std::size_t, std::size_t);
void UNDERLYING(free)(void*);
}

namespace tavrin::test {
namespace {

std::size_t toPass = 0;
std::size_t toFail = 0;
bool failed = false;
std::ptrdiff_t liveBlocks = 0;

UNCHECKED bool Fails() {
  if (toFail == 0) return false;
  if (toPass > 0) {
    --toPass;
    return false;
  }
  --toFail;
  failed = true;
  return true;
}

UNCHECKED void* Counted(void* block) {
  if (block) ++liveBlocks;
  return block;
}

}  // namespace

FailingAllocations::FailingAllocations(std::size_t first, std::size_t count) {
  toPass = first;
  toFail = count;
  failed = false;
}

FailingAllocations::~FailingAllocations() { toFail = 0; }

bool AnAllocationFailed() { return failed; }
std::ptrdiff_t LiveBlocks() { return liveBlocks; }

// The C library declares these with names of its own.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

REPLACEMENT void* malloc(std::size_t size) noexcept { return Fails() ? nullptr : Counted(UNDERLYING(malloc)(size)); }

REPLACEMENT void* calloc(std::size_t count, std::size_t size) noexcept {
  return Fails() ? nullptr : Counted(UNDERLYING(calloc)(count, size));
}

REPLACEMENT void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  return Fails() ? nullptr : Counted(UNDERLYING(memalign)(alignment, size));
}

REPLACEMENT void* realloc(void* block, std::size_t size) noexcept {
  if (!block) return malloc(size);
  return Fails() ? nullptr : UNDERLYING(realloc)(block, size);
}

REPLACEMENT void free(void* block) noexcept {
  if (block) --liveBlocks;
  UNDERLYING(free)(block);
}
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)

}  // namespace tavrin::test

// The standard library's operators call the functions above, but the sanitizer's do not.
#ifdef TAVRIN_SANITIZED
void* operator new(std::size_t size, std::align_val_t alignment) {
  void* block = aligned_alloc(static_cast<std::size_t>(alignment), size);
  return block ? block : throw std::bad_alloc();
}
void* operator new(std::size_t size) { return operator new (size, std::align_val_t{alignof(std::max_align_t)}); }
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return malloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return malloc(size); }
void operator delete(void* block) noexcept { free(block); }
void operator delete[](void* block) noexcept { free(block); }
void operator delete(void* block, std::size_t) noexcept { free(block); }
void operator delete[](void* block, std::size_t) noexcept { free(block); }
void operator delete(void* block, std::align_val_t) noexcept { free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { free(block); }
#endif
