/*
 * Declares a minion's record, whose one row id carries both kind and level. Without a row its name
 * is empty and its view, attack, chase and move tests answer false.
 */
#pragma once
#include "game/Hotfix/GameDocument/Table/MinionTableEntry.h"
#include "game/Hotfix/GamePlay/ActorData/FightActorData.h"

#include <memory>

// A minion's record, built from its Minion row (row id = kind + level).
class MinionData : public FightActorData {
public:
  int32_t entryId = 0; // Minion table row id
  int32_t id = 0;      // the kind: entryId ÷ 1000 × 1000
  // Null when the table has no row for entryId.
  std::shared_ptr<const MinionTableEntry> minionTableEntry;

  // Kinds must lie 1000 apart and levels stay below 1000, or a level would spill into the next
  // kind's ids.
  static constexpr int32_t KindStep = 1000;

  static std::unique_ptr<MinionData> CreateMinionData(int32_t entryId);

  std::string Name() const override { return minionTableEntry ? minionTableEntry->name : std::string(); }
  void Initialize() override;
  void Update() override;
  using FightActorData::IsInAttackDistance;
  using FightActorData::IsInChaseDistance;
  bool IsInView(Vector2Int targetGridPosition) const override;
  bool IsInView(float distance) const override;
  bool IsInAttackDistance(Vector2Int targetGridPosition) const override;
  bool IsInAttackDistance(int32_t distance) const override;
  bool IsInChaseDistance(int32_t distance) const override;
  bool IntervalCanMove() const override;
  bool CanAttack() const override;
};
