#pragma once
#include "game/Hotfix/GameDocument/Table/MonsterTableEntry.h"
#include "game/Hotfix/GamePlay/ActorData/FightActorData.h"

#include <memory>

// A monster's record, built from its Monster row.
class MonsterData : public FightActorData {
public:
  int32_t id = 0; // Monster table id
  std::shared_ptr<const MonsterTableEntry> monsterTableEntry;

  static std::unique_ptr<MonsterData> CreateMonsterData(int32_t id);

  std::string Name() const override { return monsterTableEntry ? monsterTableEntry->name : std::string(); }
  void Initialize() override;
  void Update() override;
  using FightActorData::IsInAttackDistance;
  using FightActorData::IsInChaseDistance;
  using FightActorData::IsInView;
  // The row-based tests need the row; a record without one answers false.
  bool IsInView(float distance) const override;
  bool IsInAttackDistance(Vector2Int targetGridPosition) const override;
  bool IsInAttackDistance(int32_t distance) const override;
  bool IsInChaseDistance(int32_t distance) const override;
  bool IntervalCanMove() const override;
  bool CanAttack() const override;
  bool CanCastSkill() const override { return false; }
};
