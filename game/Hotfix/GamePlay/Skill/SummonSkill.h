#pragma once
#include "game/Hotfix/GamePlay/Skill/Skill.h"

// Summons the hero's minion, or calls the minions it has back behind it.
class SummonSkill : public Skill {
public:
  static constexpr int32_t MaxMinionLevel = 100;

  bool OnActivate() override;
};
