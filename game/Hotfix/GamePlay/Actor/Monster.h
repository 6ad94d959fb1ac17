/*
 * Adds to the common fighter a typed view of the monster's record, row-driven sounds and blows,
 * and a death that drops the record first and the actor later.
 */
#pragma once
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/ActorData/MonsterData.h"

// A monster of the scene.
class Monster : public FightActor {
public:
  // The same record that SetData passes on to the fighter, kept with its own type to reach the
  // Monster row.
  MonsterData* monsterData = nullptr;
  ActorComponent* monsterAi = nullptr;

  static void SetAiFactory(AiFactory factory);

  void SetData(std::shared_ptr<MonsterData> data);
  void OnAwake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void OnLateUpdate() override { Actor::OnLateUpdate(); }
  void OnAnimationEnd(const std::string& parameter) override;
  void EndAttack() override;
  void OnReceiveResult(BattleMessage* battleMessage, ResultMessage* resultMessage) override;
  void OnPlayHitSound() override;
  void OnDie() override;
  // Plays the Monster row's DieSoundId, at its death.
  void OnPlayDieSound() override;
};
