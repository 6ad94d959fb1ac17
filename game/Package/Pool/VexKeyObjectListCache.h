#pragma once

#include "game/Package/Pool/VexCacheDisposal.h"

#include <cstdint>
#include <vector>

// The behaviour shared by the keyed list pools: every return is kept (no search for duplicates),
// then the oldest entries beyond the limit are disposed of, whatever their key; a take by key gets
// the most recently returned object of that key.
template <class Item, class Key> class VexKeyObjectListCache {
public:
  using Value = decltype(Item::objectValue);

  void SetItemLimitCount(int32_t limit) { mItemLimitCount = limit; }

  template <class K> void RecycleItem(K&& key, Value objectValue) {
    Item item;
    item.key = std::forward<K>(key);
    item.objectValue = std::move(objectValue);
    mItemCacheList.push_back(std::move(item));
    CheckDeleteCacheHead();
  }

  // The newest object with the key, removed; none (an empty value) when no entry has it.
  Value GetItem(const Key& key) {
    for (size_t i = mItemCacheList.size(); i-- > 0;) {
      if (mItemCacheList[i].key == key) {
        Value value = std::move(mItemCacheList[i].objectValue);
        mItemCacheList.erase(mItemCacheList.begin() + static_cast<std::ptrdiff_t>(i));
        return value;
      }
    }
    return Value{};
  }

  bool ContainsItem(const Key& key) const { return GetItemCount(key) > 0; }

  int32_t GetItemCount(const Key& key) const {
    int32_t count = 0;
    for (const Item& item : mItemCacheList) {
      count += item.key == key ? 1 : 0;
    }
    return count;
  }

  void CheckDeleteCacheHead() {
    auto excess = static_cast<int64_t>(mItemCacheList.size()) - mItemLimitCount;
    if (excess <= 0) {
      return;
    }
    for (int64_t i = 0; i < excess; ++i) {
      VexCacheDisposal::CheckDestroyObject(mItemCacheList[static_cast<size_t>(i)].objectValue);
    }
    mItemCacheList.erase(mItemCacheList.begin(), mItemCacheList.begin() + excess);
  }

  // Disposes of every entry's object, newest first.
  void ClearItem() {
    for (size_t i = mItemCacheList.size(); i-- > 0;) {
      VexCacheDisposal::CheckDestroyObject(mItemCacheList[i].objectValue);
    }
    mItemCacheList.clear();
  }

  size_t Count() const { return mItemCacheList.size(); }
  int32_t GetItemLimitCount() const { return mItemLimitCount; }

protected:
  std::vector<Item> mItemCacheList; // oldest first
  int32_t mItemLimitCount = 100;
};
