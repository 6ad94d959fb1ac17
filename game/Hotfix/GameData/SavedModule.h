#pragma once

#include <array>
#include <cstdint>

// The feature modules whose data live in the saved game, in the fixed order GameData
// runs their steps: player, bag, upgrade, skill, store.
enum class SavedModule : uint8_t { Player, Bag, Upgrade, Skill, Store };

inline constexpr std::array<SavedModule, 5> SavedModuleOrder = {
    SavedModule::Player, SavedModule::Bag, SavedModule::Upgrade, SavedModule::Skill, SavedModule::Store};

// The module's class name, for log lines.
constexpr const char* SavedModuleName(SavedModule module) {
  switch (module) {
  case SavedModule::Player: return "PlayerModule";
  case SavedModule::Bag: return "BagModule";
  case SavedModule::Upgrade: return "UpgradeModule";
  case SavedModule::Skill: return "SkillModule";
  case SavedModule::Store: return "StoreModule";
  }
  return "?";
}
