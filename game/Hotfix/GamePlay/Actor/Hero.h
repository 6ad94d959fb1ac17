#pragma once
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/ActorData/HeroData.h"

#include <memory>
#include <vector>

class Minion;

// The player's hero.
class Hero : public FightActor {
public:
  static constexpr int32_t AttackBulletId = 200; // the Bullet row of the plain attack

  HeroData* heroData = nullptr;
  int32_t lastActionId = 0;                // 0: a plain attack; else the skill being cast
  ActorComponent* heroAi = nullptr;        // the automatic fight, when the AI room provides one
  std::vector<GridActorHandle> minionList; // the living minions (they belong to the game mode)

  static void SetAiFactory(AiFactory factory);

  void SetData(std::shared_ptr<HeroData> data);
  void OnAwake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void OnLateUpdate() override { Actor::OnLateUpdate(); }
  void OnPositionChanged(Vector2Int gridPosition) override;
  void OnFrame(const std::string& parameter) override { FightActor::OnFrame(parameter); }
  void BeginAttack() override;
  void EndAttack() override;
  void BeginCastSkill(int32_t skillId) override;
  void EndCastSkill() override;
  void OnHit() override {}
  void OnPlayHitSound() override;
  void OnDie() override;
  void OnPlayDieSound() override;

  void SetMoveMode(bool moveMode);
  void RecalculateProperty();
  void SelectNearestMonster(bool ignoreDistance);
  int32_t GetMinionCount() const;
  bool CheckAddMinion(Minion* minion);
  bool RemoveMinion(Minion* minion);
  void RecycleMinion(Minion* minion);
  bool IsInDoorArea() const { return mIsInDoorArea; }

  // How close to a door (cells around its area) the hero hears whether the scene behind it is
  // above its level.
  static constexpr int32_t DoorWarningDistance = 2;

private:
  bool mIsInDoorArea = false;
  int32_t mNearDoorId = -1; // the door the hero was last warned about while close to it; -1: none
};
