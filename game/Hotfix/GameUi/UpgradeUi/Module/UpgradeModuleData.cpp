/*
 * Keeps the two cached Upgrade rows in step with the level and moves the level to and from the
 * saved game.
 */
#include "game/Hotfix/GameUi/UpgradeUi/Module/UpgradeModuleData.h"

#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GameData/SavedRange.h"
#include "game/Hotfix/GameDocument/Table/UpgradeTable.h"

void UpgradeModuleData::UpdateData() {
  upgradeTableEntry = UpgradeTable::instance().GetEntry(upgradeLevel);
  // The check avoids signed overflow in upgradeLevel + 1.
  nextUpgradeTableEntry =
      upgradeLevel == INT32_MAX ? nullptr : UpgradeTable::instance().GetEntry(upgradeLevel + 1);
}

bool UpgradeModuleData::IsMaxLevel(int32_t upgradeLevel) {
  return upgradeLevel == INT32_MAX || !UpgradeTable::instance().GetEntry(upgradeLevel + 1);
}

void UpgradeModuleData::SaveData() {
  // UpgradeEntity.upgradeLevel: the level bought so far.
  GameData::Instance().GetEntity().upgradeEntity.upgradeLevel = upgradeLevel;
}

void UpgradeModuleData::LoadData() {
  // std::max keeps the upper bound from dropping below the lower bound 0.
  upgradeLevel =
      SavedRange::Clamp(GameData::Instance().GetEntity().upgradeEntity.upgradeLevel, 0,
                        std::max(SavedRange::HighestId(UpgradeTable::instance(), INT32_MAX - 1), 0),
                        "upgradeEntity.upgradeLevel");
  // Without this the cached rows would still belong to the level held before loading.
  UpdateData();
}
