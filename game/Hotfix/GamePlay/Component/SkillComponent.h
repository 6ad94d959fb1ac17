#pragma once
#include "game/Hotfix/GamePlay/Component/ActorComponent.h"
#include "game/Hotfix/GamePlay/Component/SkillTriggerEventType.h"

#include <cstdint>

class BattleMessage;
class ResultMessage;

// The fighter's skills as the battle rules see them: the hooks a message passes through, trigger
// events and the cast at the "Skill" frame. The skill room derives its skill list from here; this
// base holds no skills, so every hook agrees and nothing is cast.
class SkillComponent : public ActorComponent {
public:
  virtual void OnTriggerEvent(SkillTriggerEventType eventType, void* parameterObject);
  virtual bool OnBeforeSendBattleMessage(BattleMessage* battleMessage);
  virtual bool OnBeforeReceiveBattleMessage(BattleMessage* battleMessage);
  virtual bool OnAfterReceiveBattleMessage(BattleMessage* battleMessage, ResultMessage* resultMessage);
  // Casts the skill of that id; false when the fighter has no such skill.
  virtual bool CastSkill(int32_t skillId);
};
