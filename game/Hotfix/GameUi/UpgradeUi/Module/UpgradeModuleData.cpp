#include "game/Hotfix/GameUi/UpgradeUi/Module/UpgradeModuleData.h"

#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GameDocument/Table/UpgradeTable.h"

void UpgradeModuleData::UpdateData() {
  upgradeTableEntry = UpgradeTable::instance().GetEntry(upgradeLevel);
  nextUpgradeTableEntry = UpgradeTable::instance().GetEntry(upgradeLevel + 1);
}

bool UpgradeModuleData::IsMaxLevel(int32_t upgradeLevel) {
  return !UpgradeTable::instance().GetEntry(upgradeLevel + 1);
}

void UpgradeModuleData::SaveData() {
  // UpgradeEntity.upgradeLevel: the level bought so far.
  GameData::Instance().GetEntity().upgradeEntity.upgradeLevel = upgradeLevel;
}

void UpgradeModuleData::LoadData() {
  upgradeLevel = GameData::Instance().GetEntity().upgradeEntity.upgradeLevel;
  UpdateData();
}
