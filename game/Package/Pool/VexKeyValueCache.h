#pragma once

#include "game/Package/Pool/VexCacheDisposal.h"

#include <unordered_map>

// One pooled value per key: a return under a key already present keeps the first value.
template <class K, class V> class VexKeyValueCache {
public:
  void RecycleItem(const K& key, V value) {
    if (mItemDictionary.find(key) != mItemDictionary.end()) {
      return;
    }
    mItemDictionary.emplace(key, std::move(value));
  }

  // The value of the key, removed; none (an empty value) when the key is absent.
  V GetItem(const K& key) {
    auto it = mItemDictionary.find(key);
    if (it == mItemDictionary.end()) {
      return V{};
    }
    V value = std::move(it->second);
    mItemDictionary.erase(it);
    return value;
  }

  void ClearItem() {
    for (auto& entry : mItemDictionary) {
      VexCacheDisposal::CheckDestroyObject(entry.second);
    }
    mItemDictionary.clear();
  }

  size_t Count() const { return mItemDictionary.size(); }

private:
  std::unordered_map<K, V> mItemDictionary;
};
