#pragma once
#include "game/Hotfix/GameDocument/Table/SkillTriggerTableEntry.h"
#include "game/Hotfix/GamePlay/Component/SkillTriggerEventType.h"

#include <cstdint>
#include <memory>

class FightActor;
class FightActorData;
class SkillTriggerGroup;

// One condition of a passive skill: an event of its owner's fight and a test on chance, life or
// buffs, from a SkillTrigger row.
class SkillTrigger {
public:
  virtual ~SkillTrigger() = default;

  SkillTriggerGroup* skillTriggerGroup = nullptr; // the owner group
  FightActor* selfActor = nullptr;                // the passive skill's owner (outlives the skill)
  FightActorData* selfActorData = nullptr;
  int32_t id = 0;
  std::shared_ptr<const SkillTriggerTableEntry> skillTriggerTableEntry;
  int32_t intParameter = 0;    // interval seconds, or the buff id of SelfHasBuff
  float floatParameter = 0.0F; // chance or life fraction

  // Reads Parameter by event type: a float for the attack, cast and under-attack events; an integer
  // for the interval event; nothing for BeforeDead, KillEnemy and later events. A SelfHasBuff
  // condition reads it as the buff id, so the buff it names can be tested.
  virtual void Initialize();
  virtual void Update() {}
  virtual void Reset() {}
  virtual bool CheckTriggerSkill(SkillTriggerEventType eventType, void* parameterObject);
  virtual bool CheckCondition(void* parameterObject);
  virtual void OnTriggered() {}
};
