/*
 * An open-addressed hash table from an object's address to its number, over a deque that owns the
 * objects and whose order alone is enough to rebuild the table.
 */
#include "host/persistence/object_numbers.h"

#include <algorithm>
#include <cstdint>

namespace tavrin {

LONG ObjectNumbers::NumberOf(IUnknown* identity) {
  // Growing moves the slots, so it comes before the lookup. It also keeps free slots for the probe
  // in Place to stop at: once 32 objects fill half of 64 slots, the next call doubles them.
  if (2 * objects_.size() >= slots_.size()) Grow();
  Slot& slot = slots_[Place(identity)];
  if (!slot.identity) {
    objects_.emplace_back(identity);
    slot = {identity, static_cast<LONG>(objects_.size())};
  }
  return slot.number;
}

std::size_t ObjectNumbers::Place(IUnknown* identity) const {
  // Each 16 KiB of memory has a run of slots, one for every 64 bytes, and the runs are scattered.
  const auto address = reinterpret_cast<std::uintptr_t>(identity);
  const std::size_t run = (address >> 14U) * 0x9E3779B97F4A7C15U >> 32U;
  const std::size_t mask = slots_.size() - 1;
  std::size_t place = (run + (address >> 6U)) & mask;
  while (slots_[place].identity && slots_[place].identity != identity) place = (place + 1) & mask;
  return place;
}

void ObjectNumbers::Grow() {
  slots_ = std::pmr::vector<Slot>(std::max<std::size_t>(64, 2 * slots_.size()), &memory_);
  LONG number = 0;
  for (IUnknown* identity : objects_) slots_[Place(identity)] = {identity, ++number};
}

}  // namespace tavrin
