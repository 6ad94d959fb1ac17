#pragma once
#include "game/Hotfix/GamePlay/Component/SkillTriggerEventType.h"
#include "game/Hotfix/GamePlay/Skill/SkillData.h"
#include "game/Hotfix/GamePlay/Skill/SkillState.h"
#include "game/Hotfix/GamePlay/Skill/SkillTargetInfo.h"
#include "game/Hotfix/Miscellaneous/Event/MulticastEvent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class BattleMessage;
class FightActor;
class FightActorData;
class ResultMessage;
class SkillComponent;

// One skill of a fighter, of the class its Skill row chooses. Its changing state lives in its
// SkillData; the skill component owns it and drives its clocks while it works or cools down.
class Skill {
public:
  Skill() = default;
  virtual ~Skill() = default;
  Skill(const Skill&) = delete;
  Skill& operator=(const Skill&) = delete;

  SkillComponent* skillComponent = nullptr;       // the owner; outlives the skill
  MulticastEvent<SkillState> onStateChangedEvent; // raised by SetState

  virtual void SetData(std::unique_ptr<SkillData> skillData);
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnDestroy() {}
  // The working and cooldown clocks (called every frame while in the working list).
  virtual void OnUpdate();
  // Called every frame while the skill is Ready (outside the working list).
  virtual void OnReadyUpdate() {}
  virtual std::optional<std::vector<FightActor*>> GetTargetFightActorList();
  virtual bool OnActivate() { return true; }
  virtual void OnDeactivate();
  virtual void OnCooldown();
  virtual void OnTriggerEvent(SkillTriggerEventType /*eventType*/, void* /*parameterObject*/) {}
  virtual bool OnBeforeReceiveBattleMessage(BattleMessage* /*battleMessage*/) { return true; }
  virtual bool OnAfterReceiveBattleMessage(BattleMessage* /*battleMessage*/,
                                           ResultMessage* /*resultMessage*/) {
    return true;
  }
  // The owner's computed properties were rebuilt; bonuses this skill keeps in force go back in.
  virtual void OnRecalculateProperty() {}

  int32_t Id() const { return mSkillData != nullptr ? mSkillData->id : 0; }
  SkillState SkillStateProperty() const {
    return mSkillData != nullptr ? mSkillData->skillState : SkillState::Ready;
  }
  SkillData* GetSkillData() const { return mSkillData.get(); }
  const SkillTableEntry* GetSkillTableEntry() const {
    return mSkillData != nullptr ? mSkillData->skillTableEntry.get() : nullptr;
  }
  void SetState(SkillState state);
  void SetOwnerActor(FightActor* fightActor);
  FightActor* GetOwnerActor() const { return mFightActor; }
  // A new description parsed from the row at every call; none without a row.
  std::unique_ptr<SkillTargetInfo> GetSkillTargetInfo() const;

protected:
  // Plays the row's cast sound.
  void PlayCastSound() const;

  std::unique_ptr<SkillData> mSkillData;     // owned
  FightActor* mFightActor = nullptr;         // the caster; owns the component that owns this skill
  FightActorData* mFightActorData = nullptr; // the caster's record
};
