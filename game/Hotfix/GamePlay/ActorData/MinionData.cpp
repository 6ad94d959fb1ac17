/*
 * Builds a minion's record from a single row id and answers view, attack, chase and timing
 * questions against that row's limits. Creation sets entryId first, because Initialize derives the
 * kind, the level and the row from it. Update then advances the clocks that IntervalCanMove and
 * CanAttack read.
 */
#include "game/Hotfix/GamePlay/ActorData/MinionData.h"

#include "game/Hotfix/GameDocument/Table/MinionTable.h"

#include <algorithm>

std::unique_ptr<MinionData> MinionData::CreateMinionData(int32_t entryId) {
  auto data = std::make_unique<MinionData>();
  data->entryId = entryId;
  data->Initialize();
  data->UpdateData();
  return data;
}

void MinionData::Initialize() {
  // Integer division drops the level digits: entryId 2003 gives id 2000 and level 3. Both are set
  // even when the table has no such row.
  id = entryId / KindStep * KindStep;
  level = entryId % KindStep;
  minionTableEntry = MinionTable::instance().GetEntry(entryId);
  if (minionTableEntry == nullptr) {
    return;
  }
  // Minion row: PerceptionLevel, compared with the hide level of whoever it looks at. The row's
  // authored value is taken (0 sees only those who do not hide).
  perceptionLevel = static_cast<uint8_t>(std::clamp(minionTableEntry->perceptionLevel, 0, 255));
  InitializeProperties(minionTableEntry->property, "Minion", entryId);
}

void MinionData::Update() {
  if (minionTableEntry == nullptr) {
    return;
  }
  // Minion row: MoveInterval and AttackInterval, seconds.
  CountUp(mMoveInterval, minionTableEntry->moveInterval);
  CountUp(mAttackInterval, minionTableEntry->attackInterval);
}

bool MinionData::IsInView(Vector2Int targetGridPosition) const {
  return IsInView(static_cast<float>(DistanceTo(targetGridPosition)));
}

bool MinionData::IsInView(float distance) const {
  // Minion row: ViewDistance, cells (inclusive).
  return minionTableEntry != nullptr && distance <= static_cast<float>(minionTableEntry->viewDistance);
}

// Measures the distance and leaves the limit to the overload below, so both forms agree.
bool MinionData::IsInAttackDistance(Vector2Int targetGridPosition) const {
  return IsInAttackDistance(DistanceTo(targetGridPosition));
}

bool MinionData::IsInAttackDistance(int32_t distance) const {
  return minionTableEntry != nullptr && distance <= minionTableEntry->attackDistance;
}

bool MinionData::IsInChaseDistance(int32_t distance) const {
  return minionTableEntry != nullptr && distance <= minionTableEntry->chaseDistance;
}

bool MinionData::IntervalCanMove() const {
  return minionTableEntry != nullptr && mMoveInterval >= minionTableEntry->moveInterval;
}

// The clock stays at its interval once it gets there, so a minion that was busy can strike on the
// first check that finds it idle.
bool MinionData::CanAttack() const {
  return minionTableEntry != nullptr && actorState == ActorState::Idle &&
         mAttackInterval >= minionTableEntry->attackInterval;
}
