/*
 * Sizes and rebuilds the slot array, rehoming keys from their stored hashes without their texts.
 */
#include "game/Package/DataTable/DataTableIndex.h"

void DataTableIndex::Clear() {
  mSlots.clear();
  mCount = 0;
}

void DataTableIndex::Reserve(size_t count) {
  if (count * 2 > mSlots.size()) {
    Grow(count * 2);
  }
}

void DataTableIndex::Grow(size_t slots) {
  // Mask() needs a power of two: Reserve(20) asks for 40 slots and gets 64.
  size_t capacity = 16;
  while (capacity < slots) {
    capacity *= 2;
  }
  std::vector<Slot> old = std::move(mSlots);
  mSlots.assign(capacity, Slot{0, 0});
  for (const Slot& slot : old) {
    if (slot.position == 0) {
      continue;
    }
    size_t at = slot.hash & Mask();
    while (mSlots[at].position != 0) {
      at = (at + 1) & Mask();
    }
    mSlots[at] = slot;
  }
}
