/*
 * Builds an NPC's record from its map entry, copying id and placement before Initialize looks up
 * the row by that id; a null entry yields a null record.
 */
#include "game/Hotfix/GamePlay/ActorData/NpcData.h"

#include "game/Hotfix/GameDocument/Table/NpcTable.h"

std::unique_ptr<NpcData> NpcData::CreateNpcData(const NpcInfo* npcInfo) {
  if (npcInfo == nullptr) {
    return nullptr;
  }
  auto data = std::make_unique<NpcData>();
  data->id = npcInfo->id;
  data->gridPosition = {npcInfo->x, npcInfo->y};
  data->gridSize = {npcInfo->width, npcInfo->height};
  data->direction = npcInfo->direction;
  data->Initialize();
  data->UpdateData();
  return data;
}

void NpcData::Initialize() {
  npcTableEntry = NpcTable::instance().GetEntry(id);
}
