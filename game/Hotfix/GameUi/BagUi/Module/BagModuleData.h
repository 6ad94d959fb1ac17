#pragma once

#include "game/Hotfix/GameData/ISavedModuleData.h"
#include "game/Hotfix/GameUi/BagUi/Module/ItemData.h"

#include <cstdint>
#include <memory>
#include <vector>

// Everything countable the player owns, and the page lists of the bag screen. Every change
// of a count is announced at once through GameEvent::OnTypeItemChangedEvent (item type, item
// id, the record's count afterwards); listeners may change the bag again from inside the
// announcement (the player level consumes experience that way). Main thread only.
class BagModuleData : public ISavedModuleData {
public:
  // Adds `count` of item `id`: a stackable item grows its one record (made with count 0 and
  // announced when missing); any other item gets a new record per call. Unknown ids do nothing.
  void UpdateAddItem(int32_t id, int64_t count);
  // Removes `count` of a stackable item; a record that reaches exactly 0 leaves the bag.
  // Single items and unknown ids are left alone. Callers check the held count first.
  void UpdateRemoveItem(int32_t id, int64_t count);
  // Puts a saved record back (loading).
  void UpdateSetItem(int64_t uniqueId, int32_t id, int64_t count);
  // Sets the count of a stackable item outright; 0 removes the record.
  void SetFirstItemCount(int32_t id, int64_t count);
  // Removes the last record with that unique id and announces count 0; the removed record or null.
  std::shared_ptr<ItemData> RemoveItemByUniqueId(int64_t uniqueId);

  std::shared_ptr<ItemData> GetFirstItemById(int32_t id) const;
  std::shared_ptr<ItemData> GetItemByUniqueId(int64_t uniqueId) const;
  // The count of the first record of that id; 0 without one.
  int64_t GetFirstItemCount(int32_t id) const;
  // The sum over every record of that id.
  int64_t GetAllItemCount(int32_t id) const;
  bool HasEnouthItem(int32_t id, int64_t count) const { return GetFirstItemCount(id) >= count; }
  // Every (key: id, value: count) pair is held in full; false for an absent or empty list.
  template <class PairList> bool HasEnouthItem(const PairList* itemDataPairList) const;

  // Rebuilds the four page lists from allItemDataList.
  void UpdateData();

  void SaveData() override;
  void LoadData() override;

  int32_t pageIndex = 0; // page of the bag screen: 0 all visible items, 1 potions, 2 other items
  std::vector<std::shared_ptr<ItemData>> allItemDataList; // every record, in adding or loading order
  // The pages, rebuilt by UpdateData; they are stale between a change and the next rebuild.
  std::vector<std::shared_ptr<ItemData>> invisibleItemDataList; // rows with Visibility false
  std::vector<std::shared_ptr<ItemData>>
      visibleItemDataList;                                   // by type, then quality and level, highest first
  std::vector<std::shared_ptr<ItemData>> potionItemDataList; // visible potions, in record order
  std::vector<std::shared_ptr<ItemData>> miscItemDataList;   // every other visible record, in record order

private:
  std::shared_ptr<ItemData> CreateRecord(int64_t uniqueId, int32_t id, int64_t count);
  // UpdateSetItem on the record already found (null: none yet); the record afterwards, or null
  // when it is not (or no longer) in the bag.
  std::shared_ptr<ItemData> SetItem(std::shared_ptr<ItemData> record, int64_t uniqueId, int32_t id,
                                    int64_t count);
  int64_t NewUniqueId() const;
  void Remove(const std::shared_ptr<ItemData>& record);
  static void Announce(const ItemData& record);
};

template <class PairList> bool BagModuleData::HasEnouthItem(const PairList* itemDataPairList) const {
  if (itemDataPairList == nullptr || itemDataPairList->empty()) {
    return false;
  }
  for (const auto& pair : *itemDataPairList) {
    if (!HasEnouthItem(static_cast<int32_t>(pair.key), static_cast<int64_t>(pair.value))) {
      return false;
    }
  }
  return true;
}
