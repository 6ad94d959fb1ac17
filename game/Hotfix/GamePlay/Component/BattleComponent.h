#pragma once
#include "game/Hotfix/GamePlay/Component/ActorComponent.h"

class BattleMessage;
class BuffComponent;
class EffectTextComponent;
class FightActor;
class FightActorData;
class PropertyComponent;
class ResultMessage;
class SkillComponent;

// Resolves the battle messages a fighter receives: dodge, buffs and skills, damage and crit, the
// result applied and sent back to the sender for life steal.
class BattleComponent : public ActorComponent {
public:
  void OnAwake() override;
  void OnStart() override;

  // True when the message was taken over (resolved or ignored, then pooled); false when a buff or
  // skill refused it and the caller still holds it.
  virtual bool OnReceiveBattleMessage(BattleMessage* battleMessage);
  virtual bool OnFeedbackResultMessage(BattleMessage* battleMessage, ResultMessage* resultMessage);
  bool ProcessBattleMessage(BattleMessage* battleMessage);
  ResultMessage* CalculateResult(BattleMessage* battleMessage);
  float CalculateCritDamage(const FightActorData* senderFightActorData, BattleMessage* battleMessage,
                            float damage, ResultMessage* resultMessage);
  float CalculateSenderAccuracyRate(const FightActorData* senderFightActorData) const;
  float CalculateCritRate(const FightActorData* senderFightActorData) const;

private:
  FightActor* mFightActor = nullptr;
  FightActorData* mFightActorData = nullptr;
  PropertyComponent* mPropertyComponent = nullptr;
  SkillComponent* mSkillComponent = nullptr;
  BuffComponent* mBuffComponent = nullptr;
  EffectTextComponent* mEffectTextComponent = nullptr;
};
