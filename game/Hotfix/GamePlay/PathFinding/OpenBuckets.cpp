/*
 * Grows the bucket arrays and empties them between searches, visiting just the words that the used
 * totals span.
 */
#include "game/Hotfix/GamePlay/PathFinding/OpenBuckets.h"

void OpenBuckets::Reserve(size_t nodes, size_t totals) {
  if (nodes > mPlaces.size()) {
    mPlaces.resize(nodes);
  }
  if (totals > mBuckets.size()) {
    mBuckets.resize(totals);
    mFilled.resize((totals + 63) / 64, 0);
  }
}

void OpenBuckets::Clear() {
  if (mCount != 0) {
    for (size_t word = mLowest / 64; word <= mHighest / 64; ++word) {
      for (uint64_t bits = mFilled[word]; bits != 0; bits &= bits - 1) {
        mBuckets[word * 64 + static_cast<size_t>(std::countr_zero(bits))].clear();
      }
      mFilled[word] = 0;
    }
  }
  mCount = 0;
  // An empty list starts past the last bucket; the first File pulls this down to its total.
  mLowest = static_cast<uint32_t>(mBuckets.size());
  mHighest = 0;
}
