#include "game/Hotfix/GamePlay/ActorData/MonsterData.h"

#include "game/Hotfix/GameDocument/Table/MonsterTable.h"

#include <algorithm>

std::unique_ptr<MonsterData> MonsterData::CreateMonsterData(int32_t id) {
  auto data = std::make_unique<MonsterData>();
  data->id = id;
  data->Initialize();
  data->UpdateData();
  return data;
}

void MonsterData::Initialize() {
  monsterTableEntry = MonsterTable::instance().GetEntry(id);
  if (monsterTableEntry == nullptr) {
    return;
  }
  // Monster row: Level, and Property ("id,value" pairs at '|').
  level = monsterTableEntry->level;
  // Monster row: PerceptionLevel, compared with the hide level of whoever it looks at. The row's
  // authored value is taken (0 sees only those who do not hide).
  perceptionLevel = static_cast<uint8_t>(std::clamp(monsterTableEntry->perceptionLevel, 0, 255));
  InitializeProperties(monsterTableEntry->property, "Monster", id);
}

void MonsterData::Update() {
  if (monsterTableEntry == nullptr) {
    return;
  }
  // Monster row: MoveInterval and AttackInterval, seconds between steps and between blows.
  CountUp(mMoveInterval, monsterTableEntry->moveInterval);
  CountUp(mAttackInterval, monsterTableEntry->attackInterval);
}

bool MonsterData::IsInView(float distance) const {
  // Monster row: ViewDistance, cells (inclusive).
  return monsterTableEntry != nullptr && distance <= static_cast<float>(monsterTableEntry->viewDistance);
}

bool MonsterData::IsInAttackDistance(Vector2Int targetGridPosition) const {
  return IsInAttackDistance(DistanceTo(targetGridPosition));
}

bool MonsterData::IsInAttackDistance(int32_t distance) const {
  // Monster row: AttackDistance, cells (inclusive).
  return monsterTableEntry != nullptr && distance <= monsterTableEntry->attackDistance;
}

bool MonsterData::IsInChaseDistance(int32_t distance) const {
  // Monster row: ChaseDistance, cells (inclusive).
  return monsterTableEntry != nullptr && distance <= monsterTableEntry->chaseDistance;
}

bool MonsterData::IntervalCanMove() const {
  return monsterTableEntry != nullptr && mMoveInterval >= monsterTableEntry->moveInterval;
}

bool MonsterData::CanAttack() const {
  return monsterTableEntry != nullptr && actorState == ActorState::Idle &&
         mAttackInterval >= monsterTableEntry->attackInterval;
}
