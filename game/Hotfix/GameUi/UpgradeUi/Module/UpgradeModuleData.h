#pragma once

#include "game/Hotfix/GameData/ISavedModuleData.h"
#include "game/Hotfix/GameDocument/Table/UpgradeTableEntry.h"

#include <cstdint>
#include <memory>

// The attribute upgrade level bought so far and the Upgrade rows of it and of the next level.
class UpgradeModuleData : public ISavedModuleData {
public:
  void Initialize() {}
  // Looks both rows up from upgradeLevel.
  void UpdateData();
  bool IsMaxLevel() const { return IsMaxLevel(upgradeLevel); }
  // The Upgrade table has no row for the level after this one.
  static bool IsMaxLevel(int32_t upgradeLevel);

  void SaveData() override;
  void LoadData() override;

  int32_t upgradeLevel = 0;                                   // saved
  std::shared_ptr<const UpgradeTableEntry> upgradeTableEntry; // the row of upgradeLevel
  std::shared_ptr<const UpgradeTableEntry>
      nextUpgradeTableEntry; // the row of upgradeLevel + 1; null at the top
};
