/*
 * Answers the rules' questions about view, camp and footprint from the record alone. The view
 * tests all end in the distance overload, so a kind that overrides that one changes the others
 * too.
 */
#include "game/Hotfix/GamePlay/ActorData/ActorData.h"

#include "game/Hotfix/GamePlay/SceneConfig/MapTools.h"

bool ActorData::IsInView(Vector2Int targetGridPosition) const {
  return IsInView(static_cast<float>(DistanceTo(targetGridPosition)));
}

bool ActorData::IsInView(float /*distance*/) const {
  return false;
}

bool ActorData::StateCanMove() const {
  return actorState == ActorState::Idle || actorState == ActorState::Move;
}

bool ActorData::IsInView(const ActorData* otherActorData) const {
  return otherActorData != nullptr && IsInView(otherActorData->gridPosition);
}

bool ActorData::IsFriend(const ActorData* actorData) const {
  if (actorData == nullptr) {
    return false;
  }
  return actorData->campType == CampType::Neutral || actorData->campType == campType;
}

bool ActorData::IsEnemy(const ActorData* actorData) const {
  if (actorData == nullptr) {
    return true;
  }
  // Only the other side is tested for Neutral, so the answer depends on who asks: Enemy about
  // Neutral gives false, Neutral about Enemy gives true.
  return actorData->campType != CampType::Neutral && actorData->campType != campType;
}

bool ActorData::IsCellOccpied(int32_t x, int32_t y) const {
  // Both ends are inclusive, hence the -1: at (3, 5) with size (2, 1), x may be 3 or 4 and y only
  // 5.
  return gridPosition.x <= x && x <= gridPosition.x + gridSize.x - 1 && gridPosition.y <= y &&
         y <= gridPosition.y + gridSize.y - 1;
}

int32_t ActorData::DistanceTo(Vector2Int targetGridPosition) const {
  return MapTools::CalculateDistance(gridPosition, targetGridPosition);
}
