/*
 * Serves the task memory functions from the C heap.
 */
#include "tavrin/platform/memory.h"

#include <algorithm>
#include <cstdlib>

// Asks for at least one byte, so null means failure alone.
void* CoTaskMemAlloc(std::size_t bytes) { return std::malloc(std::max<std::size_t>(bytes, 1)); }

void* CoTaskMemRealloc(void* block, std::size_t bytes) {
  if (!block) return CoTaskMemAlloc(bytes);
  if (bytes != 0) return std::realloc(block, bytes);
  CoTaskMemFree(block);
  return nullptr;
}

void CoTaskMemFree(void* block) { std::free(block); }
