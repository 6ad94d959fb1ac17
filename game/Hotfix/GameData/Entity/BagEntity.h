#pragma once

#include "game/Hotfix/GameData/Entity/ItemEntity.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// The bag's records, in the bag's record order; written by the bag module. A copy is deep:
// the records of a copy are records of their own.
class BagEntity {
public:
  BagEntity() = default;
  BagEntity(const BagEntity& other);
  BagEntity& operator=(const BagEntity& other);
  BagEntity(BagEntity&&) noexcept = default;
  BagEntity& operator=(BagEntity&&) noexcept = default;
  ~BagEntity() = default;

  // Same records in the same order (the four members every record has).
  bool operator==(const BagEntity& other) const;

  // A new record for `count` of item `id` with a new unique id and the type of its Item
  // table row; null when the item has no row. Equipment gets an EquipmentItemEntity of count 1 whatever
  // `count` says.
  static std::unique_ptr<ItemEntity> CreateItem(int32_t id, int64_t count);
  // A unique id: the local time in 100-nanosecond ticks since 0001-01-01 (the tick count
  // other tools of the game show), always above the last id handed out in this process.
  static int64_t NewUniqueId();

  // Create and append; the new record, or null when the item has no row. Pointers handed
  // out by this class stay valid until the record is removed.
  ItemEntity* AddItem(int32_t id, int64_t count);
  ItemEntity* AddItem(std::unique_ptr<ItemEntity> itemEntity);
  bool RemoveItem(const ItemEntity* itemEntity);
  // Removes the last record with this unique id.
  bool RemoveItemByUniqueId(int64_t uniqueId);

  ItemEntity* GetItemByUniqueId(int64_t uniqueId) const;
  int64_t GetItemCountByUniqueId(int64_t uniqueId) const;
  ItemEntity* GetFirstItemById(int32_t id) const;
  // The count of the first record of that id (the record the bag keeps for countable items).
  int64_t GetItemCountById(int32_t id) const;
  bool HasEnoughItemByUniqueId(int64_t uniqueId, int64_t count) const;
  bool HasEnouthItemById(int32_t id, int64_t count) const;
  // Whether every (id, count) pair is covered by the first record of that id. Takes any list
  // of pairs with `key` and `value` members (or pointers to them; null pairs are skipped).
  template <class PairList> bool HasEnouthItemList(const PairList& dataPairList) const;

  // Visit the records front to back, or back to front. The back-to-front walk may remove
  // the record it is visiting.
  void ForAction(const std::function<void(ItemEntity&)>& action) const;
  void ForrAction(const std::function<void(ItemEntity&)>& action) const;

  std::vector<std::unique_ptr<ItemEntity>> itemEntityList; // the records, never null
};

template <class PairList> bool BagEntity::HasEnouthItemList(const PairList& dataPairList) const {
  for (const auto& element : dataPairList) {
    if constexpr (std::is_pointer_v<std::decay_t<decltype(element)>> || requires { element.get(); }) {
      if (!element) {
        continue;
      }
      if (!HasEnouthItemById(static_cast<int32_t>(element->key), static_cast<int64_t>(element->value))) {
        return false;
      }
    } else if (!HasEnouthItemById(static_cast<int32_t>(element.key), static_cast<int64_t>(element.value))) {
      return false;
    }
  }
  return true;
}
