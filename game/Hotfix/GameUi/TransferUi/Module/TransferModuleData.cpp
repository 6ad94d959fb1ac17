/*
 * Builds the destination list from the Transfer table, skipping ids without a row.
 */
#include "game/Hotfix/GameUi/TransferUi/Module/TransferModuleData.h"

#include "game/Hotfix/GameDocument/Table/TransferTable.h"

void TransferModuleData::Initialize() {
  transferSceneItemDataList.clear();
  for (const auto& id : TransferTable::instance().GetIndexList()) {
    auto row = TransferTable::instance().GetEntry(id);
    if (row != nullptr) {
      // Braces evaluate left to right, so row->id is read before row is moved from.
      transferSceneItemDataList.push_back(TransferSceneItemData{row->id, std::move(row)});
    }
  }
}
