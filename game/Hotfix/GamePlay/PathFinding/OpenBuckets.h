#pragma once

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

// The open list of a path search whose totals are small integers: one bucket per total, each a
// short array of the nodes listed on that total. A grid search keeps only a few nodes on any one
// total (two or three on average, a handful when it searches a whole region), and the smallest
// total moves by a step or two per expansion, so taking the next node reads one short array, and
// inserting or re-filing a node is a few stores, with no sifting along a heap.
//
// The order taken: smallest total, then smallest estimate, then the highest node number (the
// most recently listed). Node numbers and totals are the caller's; totals must stay below the
// capacity given to Reserve, estimates must not be negative, and a node is listed at most once.
// The arrays keep their room between searches, so a search in steady state allocates nothing.
class OpenBuckets {
public:
  // Every total must fit a bucket: the caller reserves them.
  static constexpr bool kBounded = true;

  // Room for node numbers below `nodes` and totals below `totals`. Grows only, also mid-search.
  void Reserve(size_t nodes, size_t totals);
  size_t TotalCapacity() const { return mBuckets.size(); }
  // Empties every bucket (only the filled ones are visited).
  void Clear();
  bool Empty() const { return mCount == 0; }

  void Insert(uint32_t node, uint32_t total, int32_t estimate) {
    assert(node < mPlaces.size() && total < mBuckets.size() && estimate >= 0);
    File(Order(node, estimate), total);
    ++mCount;
  }
  // The node's total falls from `fromTotal` to `toTotal`; its estimate stays what it was.
  void Move(uint32_t node, uint32_t fromTotal, uint32_t toTotal, int32_t estimate) {
    assert(mBuckets[fromTotal][mPlaces[node]] == Order(node, estimate));
    Take(fromTotal, mPlaces[node]);
    File(Order(node, estimate), toTotal);
  }
  // Removes and returns the next node; the list must not be empty.
  uint32_t Pop();

private:
  // A node's place within its bucket, smallest first: the estimate, then the complement of the
  // number, so that among equal estimates the newest node comes first.
  static uint64_t Order(uint32_t node, int32_t estimate) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(estimate)) << 32U) | ~node;
  }
  static uint32_t NodeOf(uint64_t order) { return ~static_cast<uint32_t>(order); }

  void File(uint64_t order, uint32_t total) {
    std::vector<uint64_t>& bucket = mBuckets[total];
    mPlaces[NodeOf(order)] = static_cast<uint32_t>(bucket.size());
    bucket.push_back(order);
    mFilled[total / 64] |= uint64_t{1} << (total % 64);
    mLowest = std::min(mLowest, total);
    mHighest = std::max(mHighest, total);
  }
  // Removes the entry at `place`; the bucket's last entry takes its place.
  void Take(uint32_t total, uint32_t place) {
    std::vector<uint64_t>& bucket = mBuckets[total];
    uint64_t last = bucket.back();
    bucket[place] = last;
    mPlaces[NodeOf(last)] = place;
    bucket.pop_back();
    uint64_t emptied = static_cast<uint64_t>(bucket.empty()) << (total % 64);
    mFilled[total / 64] &= ~emptied;
  }
  uint32_t LowestFilled() const {
    size_t word = mLowest / 64;
    uint64_t bits = mFilled[word] & (~uint64_t{0} << (mLowest % 64));
    while (bits == 0) {
      bits = mFilled[++word];
    }
    return static_cast<uint32_t>(word * 64 + static_cast<size_t>(std::countr_zero(bits)));
  }

  std::vector<std::vector<uint64_t>> mBuckets; // per total: the orders of its nodes
  std::vector<uint64_t> mFilled;               // one bit per total: its bucket holds a node
  std::vector<uint32_t> mPlaces;               // per node number: its index in its bucket
  uint32_t mLowest = 0;                        // no bucket below this total holds a node
  uint32_t mHighest = 0;                       // no bucket above this total has held one since Clear
  size_t mCount = 0;                           // nodes listed
};

inline uint32_t OpenBuckets::Pop() {
  assert(mCount != 0);
  uint32_t total = LowestFilled();
  mLowest = total;
  // Which entry wins is anyone's guess, so the choice is made without a jump.
  const std::vector<uint64_t>& bucket = mBuckets[total];
  uint64_t best = bucket[0];
  uint32_t place = 0;
  for (uint32_t i = 1; i < bucket.size(); ++i) {
    bool better = bucket[i] < best;
    best = better ? bucket[i] : best;
    place = better ? i : place;
  }
  Take(total, place);
  --mCount;
  return NodeOf(best);
}
