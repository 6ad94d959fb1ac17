#include "game/Hotfix/GamePlay/ActorData/GuardData.h"

#include "game/Hotfix/GameDocument/Table/GuardTable.h"

#include <algorithm>

std::unique_ptr<GuardData> GuardData::CreateGuardData(const GuardInfo* guardInfo) {
  if (guardInfo == nullptr) {
    return nullptr;
  }
  auto data = std::make_unique<GuardData>();
  data->id = guardInfo->id;
  data->gridPosition = {guardInfo->x, guardInfo->y};
  data->gridSize = {guardInfo->width, guardInfo->height};
  data->direction = guardInfo->direction;
  data->Initialize();
  data->UpdateData();
  return data;
}

void GuardData::Initialize() {
  guardTableEntry = GuardTable::instance().GetEntry(id);
  if (guardTableEntry == nullptr) {
    return;
  }
  level = guardTableEntry->level;
  // Guard row: PerceptionLevel, compared with the hide level of whoever it looks at. The row's
  // authored value is taken (0 sees only those who do not hide).
  perceptionLevel = static_cast<uint8_t>(std::clamp(guardTableEntry->perceptionLevel, 0, 255));
  InitializeProperties(guardTableEntry->property, "Guard", id);
}

void GuardData::Update() {
  if (guardTableEntry != nullptr) {
    // Guard row: AttackInterval, seconds between blows; guards do not walk.
    CountUp(mAttackInterval, guardTableEntry->attackInterval);
  }
}

bool GuardData::IsInView(float distance) const {
  return guardTableEntry != nullptr && distance <= static_cast<float>(guardTableEntry->viewDistance);
}

bool GuardData::IsInAttackDistance(int32_t distance) const {
  return guardTableEntry != nullptr && distance <= guardTableEntry->attackDistance;
}

bool GuardData::CanAttack() const {
  return guardTableEntry != nullptr && actorState == ActorState::Idle &&
         mAttackInterval >= guardTableEntry->attackInterval;
}
