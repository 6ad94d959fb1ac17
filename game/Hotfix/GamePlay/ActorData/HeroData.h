#pragma once
#include "game/Hotfix/GameDocument/Table/PlayerTableEntry.h"
#include "game/Hotfix/GamePlay/ActorData/FightActorData.h"

#include <functional>
#include <memory>
#include <string>

// The hero's record: built from the player's level row and the special parameters.
class HeroData : public FightActorData {
public:
  std::string userId;                                       // the player's account id
  std::shared_ptr<const PlayerTableEntry> playerTableEntry; // the Player row of the current level
  float viewDistance = 20.0F;
  int32_t attackDistance = 18;
  float attackInterval = 1.0F; // counted, never consulted: the attack animation sets the pace
  bool moveMode = true;        // true: 0.25 s per cell, false: 0.5 s
  bool mSynchronized = false;  // life and magic were filled once

  static std::unique_ptr<HeroData> CreateHeroData(const std::string& userId);

  // Where the hero's level comes from: the player module installs its level reader. Without one
  // the hero is at level 1, the level every new player starts with.
  using PlayerLevelSource = std::function<int32_t()>;
  static void SetPlayerLevelSource(PlayerLevelSource source);
  static int32_t GetPlayerLevel();

  void Initialize() override;
  void UpdateData() override;
  void Update() override;
  bool IsInView(float distance) const override { return distance < viewDistance; }
  using FightActorData::IsInAttackDistance;
  using FightActorData::IsInChaseDistance;
  using FightActorData::IsInView;
  bool IsInAttackDistance(Vector2Int targetGridPosition) const override;
  bool IsInAttackDistance(int32_t distance) const override { return distance <= attackDistance; }
  bool IsInChaseDistance(int32_t /*distance*/) const override { return true; }
  bool CanAttack() const override { return actorState == ActorState::Idle; }
};
