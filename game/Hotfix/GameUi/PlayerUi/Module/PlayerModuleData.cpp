#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModuleData.h"

#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GameData/SavedRange.h"
#include "game/Hotfix/GameDocument/Table/PlayerTable.h"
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
  // A level of 0 or less has always read as the first level, without a word.
  const int32_t saved = std::max(GameData::Instance().GetEntity().playerEntity.level, FirstLevel);
  playerLevel = SavedRange::Clamp(
      saved, FirstLevel, SavedRange::HighestId(PlayerTable::instance(), INT32_MAX - 1), "playerEntity.level");
  taskAwardLevel = std::max(GameData::Instance().GetEntity().playerEntity.taskAwardLevel, 0);
}
