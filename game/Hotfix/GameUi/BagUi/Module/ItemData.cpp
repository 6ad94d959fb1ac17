/*
 * Fills an item record: the two data constructors delegate to the three-value one, which calls
 * Initialize only after id is set, because the table lookup reads it.
 */
#include "game/Hotfix/GameUi/BagUi/Module/ItemData.h"

#include "game/Hotfix/GameDocument/Table/ItemTable.h"

ItemData::ItemData(const TypeItemData& typeItemData) : ItemData(0, typeItemData.id, typeItemData.count) {}

ItemData::ItemData(const UniqueItemData& uniqueItemData)
    : ItemData(uniqueItemData.uniqueId, uniqueItemData.id, uniqueItemData.count) {}

ItemData::ItemData(int64_t uniqueId, int32_t id, int64_t count) : uniqueId(uniqueId), id(id), count(count) {
  Initialize();
}

void ItemData::Initialize() {
  itemTableEntry = ItemTable::instance().GetEntry(id);
}
