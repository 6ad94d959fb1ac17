#pragma once
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/ActorData/GuardData.h"

// A neutral fighter of the scene map: it strikes but is never hurt, healed or buffed.
class Guard : public FightActor {
public:
  GuardData* guardData = nullptr;
  ActorComponent* guardAi = nullptr;

  static void SetAiFactory(AiFactory factory);

  void SetData(std::shared_ptr<GuardData> data);
  void OnAwake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void EndAttack() override;
  // Ignores every message: answers false and leaves it to the sender.
  bool OnReceiveBattleMessage(BattleMessage* /*battleMessage*/) override { return false; }
};
