#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// The open list of a path search: a four-way min-heap of packed keys (half the depth of a binary
// heap, and the smallest of four children is found without jumping on the order). Every key
// ends in the number of its node, so the heap writes each node's place into `positions`
// (indexed by node number) as it moves, which lets the search lower a key in place.
//
// `Key` packs and unpacks: `Type` (an unsigned integer, compared whole) and `Node(key)`.
template <class Key> class OpenHeap {
public:
  using Type = typename Key::Type;

  void Clear() {
    std::fill(mEntries.begin(), mEntries.begin() + static_cast<std::ptrdiff_t>(mSize), kNone);
    mSize = 0;
  }
  bool Empty() const { return mSize == 0; }
  Type Top() const { return mEntries.front(); }

  void Push(Type key, uint32_t* positions) {
    if (mSize + 4 >= mEntries.size()) {
      mEntries.resize(std::max<size_t>(64, 2 * mEntries.size()), kNone);
    }
    SiftUp(mSize++, key, positions);
  }
  // The key at `position` becomes the smaller `key` (of the same node).
  void Lower(uint32_t position, Type key, uint32_t* positions) { SiftUp(position, key, positions); }
  Type Pop(uint32_t* positions);

private:
  // Keys are never all ones (their totals are even), so that marks the places after the last
  // entry: every family then has four children to compare, and the smallest is never one of these.
  static constexpr Type kNone = ~static_cast<Type>(0);

  void Place(size_t position, Type key, uint32_t* positions) {
    mEntries[position] = key;
    positions[Key::Node(key)] = static_cast<uint32_t>(position);
  }
  void SiftUp(size_t position, Type key, uint32_t* positions);
  // The smaller of two keys and its place, chosen without a jump: the heap's order makes one
  // unpredictable here.
  static void Smaller(Type a, size_t aAt, Type b, size_t bAt, Type& key, size_t& at) {
    bool bWins = b < a;
    if constexpr (sizeof(Type) <= sizeof(uint64_t)) {
      // One word: the compiler picks with conditional moves.
      key = bWins ? b : a;
    } else {
      Type mask = static_cast<Type>(0) - static_cast<Type>(bWins);
      key = (b & mask) | (a & ~mask);
    }
    at = bWins ? bAt : aAt;
  }

  std::vector<Type> mEntries; // the heap, smallest first, then at least four kNone
  size_t mSize = 0;           // entries in the heap
};

template <class Key> void OpenHeap<Key>::SiftUp(size_t position, Type key, uint32_t* positions) {
  while (position > 0) {
    size_t parent = (position - 1) / 4;
    Type above = mEntries[parent];
    if (!(key < above)) {
      break;
    }
    Place(position, above, positions);
    position = parent;
  }
  Place(position, key, positions);
}

template <class Key> typename OpenHeap<Key>::Type OpenHeap<Key>::Pop(uint32_t* positions) {
  Type top = mEntries[0];
  Type last = mEntries[--mSize];
  mEntries[mSize] = kNone;
  if (mSize == 0) {
    return top;
  }
  // Move the hole down along the smallest children while the last entry is larger than them.
  size_t position = 0;
  for (size_t first = 1; first < mSize; first = 4 * position + 1) {
    Type left, right, best;
    size_t leftAt, rightAt, bestAt;
    Smaller(mEntries[first], first, mEntries[first + 1], first + 1, left, leftAt);
    Smaller(mEntries[first + 2], first + 2, mEntries[first + 3], first + 3, right, rightAt);
    Smaller(left, leftAt, right, rightAt, best, bestAt);
    if (!(best < last)) {
      break;
    }
    Place(position, best, positions);
    position = bestAt;
  }
  Place(position, last, positions);
  return top;
}
