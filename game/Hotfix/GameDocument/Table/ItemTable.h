#pragma once

#include "game/Hotfix/GameDocument/Table/ItemTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

#include <cstdint>

// The items of the bag, keyed by item id.
class ItemTable : public DataTable<ItemTable, ItemTableEntry> {
public:
  // Item types (the Type column).
  static constexpr int32_t Normal = 0;
  static constexpr int32_t Equipment = 1;
  static constexpr int32_t Potion = 2;
  static constexpr int32_t GiftBag = 100;
  static constexpr int32_t OptionalGiftBag = 101;
};
