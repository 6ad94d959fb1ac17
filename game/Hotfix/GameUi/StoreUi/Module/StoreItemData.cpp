/*
 * Fills one store good from its StoreItem table row: what a purchase gives, what it costs and how
 * often it can be bought.
 */
#include "game/Hotfix/GameUi/StoreUi/Module/StoreItemData.h"

#include "engine/core/Log.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GameDocument/Table/Store/StoreItemTable.h"
#include "game/Package/DataTable/TableTools.h"

void StoreItemData::Initialize() {
  storeItemTableEntry = StoreItemTable::instance().GetEntry(storeItemId);
  const auto& row = storeItemTableEntry;
  // Without a row the good keeps its defaults, and CheckLimitCount then refuses any purchase of
  // it.
  if (!row) {
    return;
  }
  // StoreItem.Content: goods type, item id, item count.
  if (row->content && row->content->size() >= 3) {
    itemType = TableTools::ReadInt((*row->content)[0]);
    itemId = TableTools::ReadInt((*row->content)[1]);
    itemCount = TableTools::ReadInt((*row->content)[2]);
  } else {
    Engine::Log::ErrorF(
        "StoreItemData: StoreItem {} has no Content \"type,item id,count\"; the good gives nothing",
        storeItemId);
  }
  // StoreItem.Price: the item paid with and its count per purchase.
  if (row->price) {
    costItemId = row->price->key;
    costItemCount = row->price->value;
  }
  limitCount = row->limitCount;
  discount = row->discount;
  if (itemType == ItemTable::Normal || itemType == ItemTable::Equipment) {
    itemTableEntry = ItemTable::instance().GetEntry(itemId);
    itemData.emplace(0, itemId, itemCount);
  }
  // Needs limitCount from the row, so it comes after it; RebuildPage repeats the call once the
  // saved count is in.
  UpdateLeftBuyCount();
}
