#pragma once

#include "game/Hotfix/GameUi/BattleUi/Module/PotionButtonData.h"
#include "game/Hotfix/GameUi/BattleUi/Module/ScrollLogItemData.h"
#include "game/Hotfix/GameUi/BattleUi/Module/SkillButtonData.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// What the battle screen shows and switches: the skill and potion buttons, the continuous
// attack and automatic fight switches (read by the hero's AI) and the log.
class BattleModuleData {
public:
  // Rebuilds the two potion rows: life 100, 101, 102 and magic 110, 111, 112.
  void Initialize();
  // Rebuilds the skill buttons from the skill module, one per skill in its order.
  void UpdateData();

  void SetContinuousAttack(bool value) { continuousAttack = value; }
  void SetAutoFight(bool value) { autoFight = value; }
  // Appends a line (empty text is ignored) and drops the oldest beyond maxCount.
  void AddLog(const std::string& content);
  // The first button with that index, or null.
  const SkillButtonData* GetSkillButtonData(int32_t index) const;

  std::vector<SkillButtonData> skillButtonDataList;
  std::vector<PotionButtonData> lifePotionButtonDataList;
  std::vector<PotionButtonData> magicPotionButtonDataList;
  bool continuousAttack = false;                       // off when the module is made
  bool autoFight = false;                              // off when the module is made
  std::deque<ScrollLogItemData> scrollLogItemDataList; // oldest first
  int32_t maxCount = 10;                               // log capacity
};
