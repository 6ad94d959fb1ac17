#pragma once
#include "game/Hotfix/GamePlay/Skill/BulletSkill.h"

// A heal: the caster when hurt; at full life, the hero's first hurt minion in view; else the caster.
class CureSkill : public BulletSkill {
public:
  std::optional<std::vector<FightActor*>> GetTargetFightActorList() override;
};
