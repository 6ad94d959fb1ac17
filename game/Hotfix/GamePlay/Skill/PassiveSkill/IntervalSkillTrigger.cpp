/*
 * Adds up frame time and, once the sum exceeds intParameter seconds, offers the interval event to
 * its own group; the group's Reset after a full acceptance starts the count again.
 */
#include "game/Hotfix/GamePlay/Skill/PassiveSkill/IntervalSkillTrigger.h"

#include "engine/core/Time.h"
#include "game/Hotfix/GamePlay/Skill/PassiveSkill/SkillTriggerGroup.h"

void IntervalSkillTrigger::Update() {
  mInterval += Engine::Time::DeltaTime();
  if (CheckCondition(nullptr) && skillTriggerGroup != nullptr && skillTriggerTableEntry != nullptr) {
    skillTriggerGroup->CheckTriggerSkill(
        static_cast<SkillTriggerEventType>(skillTriggerTableEntry->eventType), nullptr);
  }
}

bool IntervalSkillTrigger::CheckCondition(void* /*parameterObject*/) {
  return mInterval > static_cast<float>(intParameter);
}
