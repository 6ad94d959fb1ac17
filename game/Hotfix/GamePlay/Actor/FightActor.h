#pragma once
#include "game/Hotfix/GamePlay/Actor/Actor.h"
#include "game/Hotfix/GamePlay/ActorData/FightActorData.h"
#include "game/Hotfix/GamePlay/Component/SkillTriggerEventType.h"

#include <functional>
#include <memory>

class BattleComponent;
class BattleMessage;
class BuffComponent;
class BulletComponent;
class EffectTextComponent;
class ResultMessage;
class SkillComponent;

// An actor that fights: hero, monsters, minions and guards.
//
// Who owns a battle message: the receiver's OnReceiveBattleMessage takes it over when it answers
// true (it goes back to its pool once resolved, or when it is ignored); when it answers false (a
// guard, a buff or skill that refused it) the caller still holds it and returns it to the pool.
class FightActor : public Actor {
public:
  using AiFactory = std::function<std::unique_ptr<ActorComponent>(FightActor& fightActor)>;

  MulticastEvent<FightActor*> OnDeadEvent;
  FightActorData* fightActorData = nullptr; // the same record as the actor data
  GridActorHandle targetFightActor;         // current target; not owned
  BattleComponent* battleComponent = nullptr;
  SkillComponent* skillComponent = nullptr;
  BuffComponent* buffComponent = nullptr;
  BulletComponent* bulletComponent = nullptr;
  EffectTextComponent* effectTextComponent = nullptr;
  GridActorHandle murdererFightActor; // who dealt the killing blow; not owned
  bool recovering = true;             // life and magic regenerate while set

  FightActor* GetTarget() const { return targetFightActor.As<FightActor>(); }
  float GetPropertyValue(int32_t propertyType) const;

  void OnAwake() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void OnFrame(const std::string& parameter) override;
  void OnAnimationEnd(const std::string& parameter) override;

  virtual void BeginAttack();
  virtual void EndAttack() {}
  virtual void BeginCastSkill(int32_t /*index*/) {}
  virtual void EndCastSkill() {}
  virtual void OnTriggerEvent(SkillTriggerEventType eventType, void* parameterObject);
  virtual bool OnBeforeSendBattleMessage(BattleMessage* battleMessage);
  virtual bool OnReceiveBattleMessage(BattleMessage* battleMessage);
  virtual void OnApplyResultMessage(BattleMessage* battleMessage, ResultMessage* resultMessage);
  virtual void OnReceiveResult(BattleMessage* battleMessage, ResultMessage* resultMessage);
  virtual void OnFeedbackResultMessage(BattleMessage* battleMessage, ResultMessage* resultMessage);
  virtual void OnHit();
  virtual void OnPlayHitSound() {}
  virtual void OnDie();
  virtual void OnPlayDieSound() {}

  void SetTargetActor(FightActor* target) { targetFightActor = GridActorHandle(target); }
  void CheckClearTarget();
  bool CanSee(const FightActor* otherFightActor) const;
  bool IsInAttackDistance(const FightActor* other) const;
  bool IsInChaseDistance(const FightActor* other) const;
  bool IsAlive() const;

protected:
  // The AI component a kind puts first in its list (set by the AI room), then the fighter's own.
  void AwakeFighter(const AiFactory& aiFactory);
  void SetFightData(std::shared_ptr<FightActorData> data, CampType campType);
  // A plain blow: sender self, Attack, CanCrit, no element, −Attack and +Power.
  BattleMessage* CreateAttackMessage();
  // Melee (negative bullet id) hands the message over; otherwise it flies as that bullet.
  void DeliverBlow(int32_t bulletId);

private:
  void Regenerate();
};
