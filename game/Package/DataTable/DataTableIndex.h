#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// The key lookup of a table: an open-addressing hash from key text to the
// key's position in file order. The keys themselves live with the table; the
// index keeps only their hashes and positions, so a lookup touches one small
// array instead of a node per row.
class DataTableIndex {
public:
  static constexpr size_t NotFound = static_cast<size_t>(-1);

  void Clear();
  // Room for this many keys without growing.
  void Reserve(size_t count);
  size_t Size() const { return mCount; }

  // The position of the key, or NotFound. keyAt(position) gives the text of a stored key.
  template <class KeyAt> size_t Find(std::string_view key, const KeyAt& keyAt) const {
    if (mSlots.empty()) {
      return NotFound;
    }
    const uint32_t hash = Hash(key);
    for (size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      const Slot& slot = mSlots[at];
      if (slot.position == 0) {
        return NotFound;
      }
      if (slot.hash == hash && keyAt(slot.position - 1) == key) {
        return slot.position - 1;
      }
    }
  }

  // Records the key at the position; when the key is already there, nothing
  // changes and its position is returned, otherwise NotFound.
  template <class KeyAt> size_t Insert(std::string_view key, size_t position, const KeyAt& keyAt) {
    if ((mCount + 1) * 2 > mSlots.size()) {
      Grow((mCount + 1) * 2);
    }
    const uint32_t hash = Hash(key);
    for (size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      Slot& slot = mSlots[at];
      if (slot.position == 0) {
        slot = Slot{static_cast<uint32_t>(position + 1), hash};
        ++mCount;
        return NotFound;
      }
      if (slot.hash == hash && keyAt(slot.position - 1) == key) {
        return slot.position - 1;
      }
    }
  }

private:
  struct Slot {
    uint32_t position; // the key's position + 1; 0 marks an empty slot
    uint32_t hash;     // low bits of the key's hash
  };

  static uint32_t Hash(std::string_view key) {
    return static_cast<uint32_t>(std::hash<std::string_view>{}(key));
  }
  size_t Mask() const { return mSlots.size() - 1; }
  // Rebuilds the slots with room for at least `slots` of them (a power of two).
  void Grow(size_t slots);

  std::vector<Slot> mSlots; // at most half full
  size_t mCount = 0;        // keys recorded
};
