#pragma once

#include "game/Hotfix/GamePlay/PathFinding/OpenHeap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The open list over a heap of packed keys (see OpenHeap), for searches whose totals are too
// large for buckets. Same order and the same calls as OpenBuckets.
template <class Key> class OpenHeapList {
public:
  static constexpr bool kBounded = false;

  void Reserve(size_t nodes, size_t /*totals*/) {
    if (nodes > mPositions.size()) {
      mPositions.resize(nodes);
    }
  }
  void Clear() { mHeap.Clear(); }
  bool Empty() const { return mHeap.Empty(); }
  void Insert(uint32_t node, uint32_t total, int32_t estimate) {
    mHeap.Push(Key::Make(static_cast<int32_t>(total), estimate, node), mPositions.data());
  }
  void Move(uint32_t node, uint32_t /*fromTotal*/, uint32_t toTotal, int32_t estimate) {
    mHeap.Lower(mPositions[node], Key::Make(static_cast<int32_t>(toTotal), estimate, node),
                mPositions.data());
  }
  uint32_t Pop() { return Key::Node(mHeap.Pop(mPositions.data())); }

private:
  OpenHeap<Key> mHeap;
  std::vector<uint32_t> mPositions; // by node number: its place in the heap while open
};
