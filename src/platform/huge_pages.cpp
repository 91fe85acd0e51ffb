/*
 * Advises Linux to use huge pages for the whole, aligned 2 MiB pieces of a block, and does nothing
 * if none fits.
 */
#include "tavrin/platform/huge_pages.h"

#include <sys/mman.h>

#include <memory>

void AdviseHugePages(void* block, std::size_t bytes) {
  constexpr std::size_t hugePage = 2U << 20U;
  if (std::align(hugePage, hugePage, block, bytes)) madvise(block, bytes - bytes % hugePage, MADV_HUGEPAGE);
}
