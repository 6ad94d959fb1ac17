#pragma once

#include "game/Hotfix/GameDocument/Table/SkillTableEntry.h"

#include <cstdint>
#include <memory>

class SkillItemEntity;

// One skill the player may learn: its level, whether it is in use (shown on the battle
// screen), and the Skill rows of its first, current and next level.
class SkillItemData {
public:
  SkillItemData() = default;
  explicit SkillItemData(int32_t id) : id(id) {}

  void Initialize() {}
  // Looks the three rows up from `id` and `level`.
  void UpdateData();
  // The player's level has reached the current row's OpenLevel (false without the row).
  bool IsOpened() const;
  // There is no row for the next level.
  bool IsMaxLevel() const { return nextSkillTableEntry == nullptr; }
  void SetData(const SkillItemEntity& skillItemEntity);

  int32_t id = 0;                                              // skill id (a multiple of 1000)
  int32_t level = 0;                                           // current level; 0 for a skill never raised
  bool isUsing = true;                                         // shown on the battle screen
  std::shared_ptr<const SkillTableEntry> firstSkillTableEntry; // row id + 0: name, description, icon
  std::shared_ptr<const SkillTableEntry> skillTableEntry;      // row id + level: open level, costs
  std::shared_ptr<const SkillTableEntry> nextSkillTableEntry;  // row id + level + 1; null at the top
  bool selected = false;                                       // highlighted on the skill screen
};
