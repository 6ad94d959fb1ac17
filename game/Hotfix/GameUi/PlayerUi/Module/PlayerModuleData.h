#pragma once

#include "game/Hotfix/GameData/ISavedModuleData.h"

#include <cstdint>

// The player's level and the limits read from the SpecialParameter table.
class PlayerModuleData : public ISavedModuleData {
public:
  // The lowest level: the Player table's rows start at level 1.
  static constexpr int32_t FirstLevel = 1;

  // Reads the three limits (a missing row reads 0).
  void Initialize();

  void SaveData() override;
  // A saved level below the first level (a new saved game holds 0) loads as the first
  // level: at level 0 there is no Player row, so the player could never level up.
  void LoadData() override;

  int32_t playerLevel = FirstLevel; // the current level; saved
  int32_t taskAwardLevel = 0;       // the highest level whose main-task award was taken; saved

  static inline int32_t PlayerNameLengthLimit = 8; // "PlayerNameLengthLimit"; held, no rule applies it yet
  static inline int32_t PlayerMaxLevel = 100;      // "PlayerMaxLevel"; held, the Player table sets the top
  static inline int32_t MaxUpgradeLevelCount =
      10; // "MaxUpgradeLevelCount": most levels one run of the rule adds before it nests
};
