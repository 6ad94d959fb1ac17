#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModuleData.h"

#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GameDocument/Table/SpecialParameterTable.h"

#include <algorithm>

void PlayerModuleData::Initialize() {
  PlayerNameLengthLimit = SpecialParameterTable::GetIntValue("PlayerNameLengthLimit");
  PlayerMaxLevel = SpecialParameterTable::GetIntValue("PlayerMaxLevel");
  MaxUpgradeLevelCount = SpecialParameterTable::GetIntValue("MaxUpgradeLevelCount");
}

void PlayerModuleData::SaveData() {
  // PlayerEntity.level: the player level.
  GameData::Instance().GetEntity().playerEntity.level = playerLevel;
  // PlayerEntity.taskAwardLevel: the main task's awards taken so far (MissionModule).
  GameData::Instance().GetEntity().playerEntity.taskAwardLevel = taskAwardLevel;
}

void PlayerModuleData::LoadData() {
  playerLevel = std::max(GameData::Instance().GetEntity().playerEntity.level, FirstLevel);
  taskAwardLevel = std::max(GameData::Instance().GetEntity().playerEntity.taskAwardLevel, 0);
}
