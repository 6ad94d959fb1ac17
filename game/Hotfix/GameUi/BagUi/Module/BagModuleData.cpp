/*
 * Holds the bag's records and moves them to and from the saved game. allItemDataList is the
 * source; the visible, invisible, potion and misc lists are derived from it by UpdateData, which
 * must run again after a change because the add, remove and set methods do not call it. Those
 * methods announce the records they change. SaveData writes the records out, and LoadData rebuilds
 * them through SetItem.
 */
#include "game/Hotfix/GameUi/BagUi/Module/BagModuleData.h"

#include "engine/core/Log.h"
#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GameData/SavedRange.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"

#include <algorithm>
#include <unordered_map>

void BagModuleData::Announce(const ItemData& record) {
  GameEvent::TriggerTypeItemChangedEvent(record.GetItemType(), record.id, record.count);
}

int64_t BagModuleData::NewUniqueId() const {
  int64_t uniqueId = BagEntity::NewUniqueId();
  // Steps past ids already in the bag: if 700 and 701 are taken, a start at 700 ends at 702.
  // Lookups by unique id stop at the first match, so a repeated id would hide a record.
  while (GetItemByUniqueId(uniqueId)) {
    ++uniqueId;
  }
  return uniqueId;
}

// Adds the record without announcing it; the callers do that once they want listeners told.
std::shared_ptr<ItemData> BagModuleData::CreateRecord(int64_t uniqueId, int32_t id, int64_t count) {
  auto record = std::make_shared<ItemData>(uniqueId, id, count);
  record->isSelfItem = true;
  allItemDataList.push_back(record);
  return record;
}

void BagModuleData::Remove(const std::shared_ptr<ItemData>& record) {
  std::erase(allItemDataList, record);
}

void BagModuleData::UpdateAddItem(int32_t id, int64_t count) {
  const std::shared_ptr<const ItemTableEntry> row = ItemTable::instance().GetEntry(id);
  if (!row) {
    return;
  }
  // A negative maxCountLimit means the item stacks in one record. With any other limit, each call
  // adds a record of its own, even if the bag already holds that id.
  if (row->maxCountLimit < 0) {
    std::shared_ptr<ItemData> record = GetFirstItemById(id);
    if (!record) {
      record = CreateRecord(NewUniqueId(), id, 0);
      Announce(*record);
    }
    // The saturating sum cannot overflow before the clamp brings it into range. For a new item,
    // listeners hear 0 first and then the total: adding 5 announces 0, then 5.
    record->count =
        std::clamp<int64_t>(SavedRange::SaturatingAdd(record->count, count), 0, SavedRange::MaxItemCount);
    Announce(*record);
    return;
  }
  const std::shared_ptr<ItemData> record = CreateRecord(NewUniqueId(), id, count);
  Announce(*record);
  Announce(*record);
}

void BagModuleData::UpdateRemoveItem(int32_t id, int64_t count) {
  const std::shared_ptr<const ItemTableEntry> row = ItemTable::instance().GetEntry(id);
  // Items that do not stack are left alone here; they are removed by unique id.
  if (!row || row->maxCountLimit >= 0) {
    return;
  }
  const std::shared_ptr<ItemData> record = GetFirstItemById(id);
  if (!record) {
    return;
  }
  // INT64_MIN has no positive counterpart, so count is raised to at least -INT64_MAX before it is
  // negated.
  record->count = SavedRange::SaturatingAdd(record->count, -std::max<int64_t>(count, -INT64_MAX));
  // The record leaves the list before the announcement, so a listener that looks it up no longer
  // finds it. The local pointer keeps it valid for the call.
  if (record->count == 0) {
    Remove(record);
  }
  Announce(*record);
}

void BagModuleData::SetFirstItemCount(int32_t id, int64_t count) {
  const std::shared_ptr<const ItemTableEntry> row = ItemTable::instance().GetEntry(id);
  if (!row || row->maxCountLimit >= 0) {
    return;
  }
  std::shared_ptr<ItemData> record = GetFirstItemById(id);
  if (!record) {
    record = CreateRecord(NewUniqueId(), id, 0);
  }
  record->count = count;
  Announce(*record);
  // A count of 0 is announced once while the record is still in the bag and again after it has
  // gone.
  if (record->count == 0) {
    Remove(record);
    Announce(*record);
  }
}

void BagModuleData::UpdateSetItem(int64_t uniqueId, int32_t id, int64_t count) {
  SetItem(GetItemByUniqueId(uniqueId), uniqueId, id, count);
}

// Takes the existing record from the caller, so that LoadData can find it in its map instead of
// searching the whole bag for each entry. Null comes back when no record remains.
std::shared_ptr<ItemData> BagModuleData::SetItem(std::shared_ptr<ItemData> record, int64_t uniqueId,
                                                 int32_t id, int64_t count) {
  if (!record) {
    // A saved record whose item left the Item table would reach neither the pages nor the
    // next save (both need its row): it is dropped here, with a line that names it.
    if (!ItemTable::instance().GetEntry(id)) {
      Engine::Log::WarningF("BagModuleData: the saved bag record {} names item {}, which the Item table "
                            "no longer has; the record is dropped",
                            uniqueId, id);
      return nullptr;
    }
    record = CreateRecord(uniqueId, id, 0);
    Announce(*record);
  }
  // Without its table row the record cannot be told to stack or not, so its count stays untouched.
  if (!record->itemTableEntry) {
    return record;
  }
  // A record that does not stack counts as 1 whatever number is given, so only stacks can reach
  // the removal below.
  record->count = record->IsStackable() ? count : 1;
  if (record->count <= 0) {
    Remove(record);
    // Listeners are told 0, not the number passed in: a saved -3 is announced as 0.
    record->count = 0;
    Announce(*record);
    return nullptr;
  }
  Announce(*record);
  return record;
}

std::shared_ptr<ItemData> BagModuleData::RemoveItemByUniqueId(int64_t uniqueId) {
  // The index is compared before it is lowered, so the unsigned value runs from the last record
  // down to 0 without wrapping inside the loop.
  for (size_t i = allItemDataList.size(); i-- > 0;) {
    if (allItemDataList[i]->uniqueId == uniqueId) {
      // This copy must be taken before the erase, which destroys the list's own pointer. The
      // returned record reads 0, even if it was a full stack.
      std::shared_ptr<ItemData> record = allItemDataList[i];
      allItemDataList.erase(allItemDataList.begin() + static_cast<std::ptrdiff_t>(i));
      record->count = 0;
      Announce(*record);
      return record;
    }
  }
  return nullptr;
}

std::shared_ptr<ItemData> BagModuleData::GetFirstItemById(int32_t id) const {
  for (const auto& record : allItemDataList) {
    if (record->id == id) {
      return record;
    }
  }
  return nullptr;
}

std::shared_ptr<ItemData> BagModuleData::GetItemByUniqueId(int64_t uniqueId) const {
  for (const auto& record : allItemDataList) {
    if (record->uniqueId == uniqueId) {
      return record;
    }
  }
  return nullptr;
}

int64_t BagModuleData::GetFirstItemCount(int32_t id) const {
  const std::shared_ptr<ItemData> record = GetFirstItemById(id);
  return record ? record->count : 0;
}

int64_t BagModuleData::GetAllItemCount(int32_t id) const {
  int64_t total = 0;
  // Adds up all records of the id, where GetFirstItemCount reads one: three separate records of 1
  // give 3 here and 1 there.
  for (const auto& record : allItemDataList) {
    if (record->id == id) {
      total = SavedRange::SaturatingAdd(total, record->count);
    }
  }
  return total;
}

void BagModuleData::UpdateData() {
  invisibleItemDataList.clear();
  visibleItemDataList.clear();
  potionItemDataList.clear();
  miscItemDataList.clear();
  for (const auto& record : allItemDataList) {
    // Records without a table row go to the invisible list, which is what lets the sort below read
    // itemTableEntry without a test.
    if (!record->itemTableEntry || !record->itemTableEntry->visibility) {
      invisibleItemDataList.push_back(record);
      continue;
    }
    visibleItemDataList.push_back(record);
    if (record->GetItemType() == ItemTable::Potion) {
      potionItemDataList.push_back(record);
    } else {
      miscItemDataList.push_back(record);
    }
  }
  // Orders by lower type, then higher quality, then higher level; full ties keep bag order. Only
  // the visible list is sorted, so the potion and misc lists stay in bag order.
  std::stable_sort(visibleItemDataList.begin(), visibleItemDataList.end(), [](const auto& a, const auto& b) {
    if (a->GetItemType() != b->GetItemType()) {
      return a->GetItemType() < b->GetItemType();
    }
    if (a->itemTableEntry->quality != b->itemTableEntry->quality) {
      return a->itemTableEntry->quality > b->itemTableEntry->quality;
    }
    return a->level > b->level;
  });
}

void BagModuleData::SaveData() {
  // BagEntity.itemEntityList: one record per bag record, in bag order.
  BagEntity& bagEntity = GameData::Instance().GetEntity().bagEntity;
  bagEntity.itemEntityList.clear();
  for (const auto& record : allItemDataList) {
    std::unique_ptr<ItemEntity> entity = BagEntity::CreateItem(record->id, record->count);
    if (!entity) {
      continue; // a record without its row cannot be in the bag (loading and adding refuse it)
    }
    // The record's own unique id is written into the entity, so the record is still found by the
    // same id after loading.
    entity->uniqueId = record->uniqueId;
    entity->type = record->GetItemType();
    entity->id = record->id;
    entity->count = record->count;
    bagEntity.AddItem(std::move(entity));
  }
}

void BagModuleData::LoadData() {
  // BagEntity.itemEntityList: uniqueId, id and count of each saved record (type follows the table).
  allItemDataList.clear();
  const BagEntity& bagEntity = GameData::Instance().GetEntity().bagEntity;
  // Copy the triples first: a listener of the announcements may save the game meanwhile.
  std::vector<UniqueItemData> saved;
  saved.reserve(bagEntity.itemEntityList.size());
  for (const auto& entity : bagEntity.itemEntityList) {
    // Only the upper bound limits anything here. A negative saved count passes through, and
    // SetItem then removes a stack that has it.
    saved.push_back({entity->uniqueId, entity->id,
                     SavedRange::Clamp<int64_t>(entity->count, INT64_MIN, SavedRange::MaxItemCount,
                                                "bagEntity.itemEntityList.count")});
  }
  // The records made so far by unique id: a bag of many records loads in linear time.
  std::unordered_map<int64_t, std::shared_ptr<ItemData>> loaded;
  loaded.reserve(saved.size());
  // A unique id saved twice updates one record: id 7 with count 3 and then 5 ends as a single
  // stack of 5.
  for (const UniqueItemData& item : saved) {
    const auto found = loaded.find(item.uniqueId);
    std::shared_ptr<ItemData> record =
        SetItem(found != loaded.end() ? found->second : nullptr, item.uniqueId, item.id, item.count);
    if (record) {
      loaded[item.uniqueId] = std::move(record);
    } else {
      // A record that was dropped must leave the map too, or a later entry with the same id would
      // update one no longer in the bag.
      loaded.erase(item.uniqueId);
    }
  }
  UpdateData();
}
