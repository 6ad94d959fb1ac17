#pragma once
#include "engine/core/Vector.h"
#include "game/Hotfix/GamePlay/SceneConfig/Direction.h"
#include "game/Hotfix/GamePlay/SceneConfig/Vector2Int.h"

#include <cstdint>

class DoorInfo;
class FightActor;
class Monster;

// What actors ask of the live scene: doors, neighbouring cells, the nearest monster, the focus marker,
// the camera's view, and removing a monster whose fade-out ended (queued, never done mid-update).
class GameSceneInterface {
public:
  virtual ~GameSceneInterface() = default;
  // The first door whose area holds the cell, or null.
  virtual const DoorInfo* IsInDoorArea(Vector2Int gridPosition) = 0;
  // The first door whose area, widened by `distance` cells on every side, holds the cell, or null.
  virtual const DoorInfo* GetNearDoor(Vector2Int /*gridPosition*/, int32_t /*distance*/) { return nullptr; }
  virtual Vector2Int GetNextPosition(Vector2Int position, Direction direction, int32_t distance,
                                     bool checkWalkable) = 0;
  virtual Monster* GetNearestEnemyTarget(FightActor* referenceFightActor, bool ignoreDistance) = 0;
  virtual void SetFocusTarget(FightActor* fightActor) = 0;
  virtual void RecycleMonster(Monster* monster) = 0;
  // Whether the scene camera sees the world position.
  virtual bool IsInCameraView(const Engine::Vector3& worldPosition) const = 0;
};
