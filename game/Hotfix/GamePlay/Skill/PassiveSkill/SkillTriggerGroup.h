#pragma once
#include "game/Hotfix/GamePlay/Skill/PassiveSkill/SkillTrigger.h"

#include <memory>
#include <string_view>
#include <vector>

class PassiveSkill;

// Triggers that must all accept the same event for their passive skill to activate.
class SkillTriggerGroup {
public:
  PassiveSkill* passiveSkill = nullptr;                        // the owner
  std::vector<std::unique_ptr<SkillTrigger>> skillTriggerList; // in the order of the ids

  // Builds a trigger per id of the ","-separated list whose row exists (others are skipped).
  void Initialize(FightActor* actor, std::string_view triggerList);
  void Update();
  // True when every trigger accepted (an empty group accepts); the owner then tries to activate.
  bool CheckTriggerSkill(SkillTriggerEventType eventType, void* parameterObject);
  void Reset();
};
