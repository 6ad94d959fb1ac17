#pragma once
#include "game/Hotfix/GamePlay/Component/ActorComponent.h"
#include "game/Hotfix/GamePlay/Component/SkillTriggerEventType.h"

#include <cstdint>
#include <memory>
#include <vector>

class BattleMessage;
class FightActor;
class ResultMessage;
class Skill;

// The fighter's skills: adds them by id and level, casts them at the "Skill" frame (paying their
// magic), runs their working and cooldown clocks, and passes trigger events and battle hooks on.
class SkillComponent : public ActorComponent {
public:
  SkillComponent();
  ~SkillComponent() override;

  std::vector<std::unique_ptr<Skill>> skillList; // every skill, in order of addition
  std::vector<Skill*> workingSkillList;          // skills working or cooling down

  void OnAwake() override;
  void OnUpdate() override;
  void OnDestroy() override;

  virtual void OnTriggerEvent(SkillTriggerEventType eventType, void* parameterObject);
  virtual bool OnBeforeSendBattleMessage(BattleMessage* battleMessage);
  virtual bool OnBeforeReceiveBattleMessage(BattleMessage* battleMessage);
  virtual bool OnAfterReceiveBattleMessage(BattleMessage* battleMessage, ResultMessage* resultMessage);

  // A skill of the row's class (a passive row is cast at once unless it waits for triggers); null
  // for a missing row or a class the game does not know.
  Skill* AddSkill(int32_t id, int32_t level);
  // A new level for a known skill (a working skill keeps working), else AddSkill.
  Skill* UpdateAddSkill(int32_t id, int32_t level);
  Skill* GetSkillById(int32_t id) const;
  // Casts the skill of that id; false when the fighter has no such skill or the cast stopped
  // before it took effect (missing rows, not enough magic, not ready).
  virtual bool CastSkill(int32_t skillId);
  void AddWorkingSkill(Skill* skill);
  void RemoveWorkingSkill(Skill* skill);
  void DeactivateWorkingSkill();
  // The owner's computed properties were rebuilt: passive bonuses in force go back in.
  void OnRecalculateProperty();

private:
  bool IsWorking(const Skill* skill) const;
  FightActor* mFightActor = nullptr; // the owner as a fighter, set at wake-up
};
