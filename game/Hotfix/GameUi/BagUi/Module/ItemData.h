#pragma once

#include "game/Hotfix/GameDocument/Table/ItemTableEntry.h"
#include "game/Package/DataTable/TypeItemData.h"
#include "game/Package/DataTable/UniqueItemData.h"

#include <cstdint>
#include <memory>

// One record of the bag, or an item shown for information (awards, goods of the store).
// Making a record always looks up its Item table row.
class ItemData {
public:
  ItemData() = default;
  explicit ItemData(const TypeItemData& typeItemData);
  explicit ItemData(const UniqueItemData& uniqueItemData);
  ItemData(int64_t uniqueId, int32_t id, int64_t count);

  // Looks the Item table row of `id` up again.
  void Initialize();
  // The Item table type, or 0 without a row.
  int32_t GetItemType() const { return itemTableEntry ? itemTableEntry->type : 0; }
  // Stackable items (MaxCountLimit below 0) keep one record whose count grows and shrinks.
  bool IsStackable() const { return itemTableEntry && itemTableEntry->maxCountLimit < 0; }

  int64_t uniqueId = 0; // identity within the bag; 0 for display-only records
  int32_t id = 0;       // Item table id
  int64_t count = 0;    // how many the record holds
  int32_t level = 0;    // equipment level; nothing sets it yet
  int32_t exp = 0;      // equipment experience; nothing sets it yet
  bool selected = false;
  std::shared_ptr<const ItemTableEntry> itemTableEntry; // the row of `id`, null when the table lacks it
  bool isSelfItem = false; // a record of the player's bag (not one shown for information)
};
