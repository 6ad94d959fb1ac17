#pragma once

#include "game/Package/Pool/VexCacheDisposal.h"

#include <cstdint>
#include <vector>

// A pool of interchangeable objects: given back with RecycleItem, taken out newest first. Objects
// returned beyond the limit, or returned while already pooled, are disposed of at once.
template <class T> class VexListItemCache {
public:
  void SetItemLimitCount(int32_t limit) { mItemLimitCount = limit; }

  void RecycleItem(T t) {
    if (VexCacheDisposal::IsNone(t)) {
      return;
    }
    if (static_cast<int64_t>(mItemCacheList.size()) >= mItemLimitCount || Contains(t)) {
      VexCacheDisposal::CheckDestroyObject(t);
      return;
    }
    mItemCacheList.push_back(std::move(t));
  }

  // The newest object, removed; none (an empty T) when the pool is empty.
  T GetItem() {
    if (mItemCacheList.empty()) {
      return T{};
    }
    T t = std::move(mItemCacheList.back());
    mItemCacheList.pop_back();
    return t;
  }

  // Disposes of the oldest entries beyond the limit (after the limit was lowered).
  void CheckDeleteCacheHead() {
    auto excess = static_cast<int64_t>(mItemCacheList.size()) - mItemLimitCount;
    if (excess <= 0) {
      return;
    }
    for (int64_t i = excess; i-- > 0;) {
      VexCacheDisposal::CheckDestroyObject(mItemCacheList[static_cast<size_t>(i)]);
    }
    mItemCacheList.erase(mItemCacheList.begin(), mItemCacheList.begin() + excess);
  }

  // Disposes of every entry, newest first.
  void ClearItem() {
    for (size_t i = mItemCacheList.size(); i-- > 0;) {
      VexCacheDisposal::CheckDestroyObject(mItemCacheList[i]);
    }
    mItemCacheList.clear();
  }

  size_t Count() const { return mItemCacheList.size(); }
  int32_t GetItemLimitCount() const { return mItemLimitCount; }

private:
  bool Contains(const T& t) const {
    for (const T& item : mItemCacheList) {
      if (item == t) {
        return true;
      }
    }
    return false;
  }

  std::vector<T> mItemCacheList; // oldest first
  int32_t mItemLimitCount = 100;
};
