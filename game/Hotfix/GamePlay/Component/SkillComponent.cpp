#include "game/Hotfix/GamePlay/Component/SkillComponent.h"

void SkillComponent::OnTriggerEvent(SkillTriggerEventType /*eventType*/, void* /*parameterObject*/) {}

bool SkillComponent::OnBeforeSendBattleMessage(BattleMessage* /*battleMessage*/) {
  return true;
}

bool SkillComponent::OnBeforeReceiveBattleMessage(BattleMessage* /*battleMessage*/) {
  return true;
}

bool SkillComponent::OnAfterReceiveBattleMessage(BattleMessage* /*battleMessage*/,
                                                 ResultMessage* /*resultMessage*/) {
  return true;
}

bool SkillComponent::CastSkill(int32_t /*skillId*/) {
  return false;
}
