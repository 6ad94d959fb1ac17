#pragma once
#include "game/Hotfix/GamePlay/Skill/PassiveSkill/SkillTrigger.h"

// A trigger that fires its group each time its interval (whole seconds) has passed.
class IntervalSkillTrigger : public SkillTrigger {
public:
  float mInterval = 0.0F; // seconds since the last reset

  void Update() override;
  void Reset() override { mInterval = 0.0F; }
  bool CheckCondition(void* parameterObject) override;
};
