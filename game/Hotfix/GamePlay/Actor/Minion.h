/*
 * Adds to the common fighter a typed view of the minion's record, retaliation against the enemy
 * that struck last, and an end of life that goes through the hero's list.
 */
#pragma once
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/ActorData/MinionData.h"

// A creature summoned by the hero, fighting on its side.
class Minion : public FightActor {
public:
  MinionData* minionData = nullptr;
  // Points into the component list, which owns it; null without a factory and again after
  // OnDestroy.
  ActorComponent* minionAi = nullptr;

  static void SetAiFactory(AiFactory factory);

  void SetData(std::shared_ptr<MinionData> data);
  void OnAwake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void OnAnimationEnd(const std::string& parameter) override;
  void EndAttack() override;
  void OnReceiveResult(BattleMessage* battleMessage, ResultMessage* resultMessage) override;
  void OnHit() override {}
  void OnPlayHitSound() override;

private:
  void RecycleSelf();
};
