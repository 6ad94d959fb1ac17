#pragma once
#include "game/Hotfix/GamePlay/ActorData/ActorState.h"
#include "game/Hotfix/GamePlay/ActorData/CampType.h"
#include "game/Hotfix/GamePlay/SceneConfig/Direction.h"
#include "game/Hotfix/GamePlay/SceneConfig/Vector2Int.h"

#include <cstdint>
#include <string>

// What the rules know of an actor: camp, state, facing, grid footprint, level. Built by its kind's
// factory before the actor exists and handed to the actor's SetData.
class ActorData {
public:
  ActorData() = default;
  virtual ~ActorData() = default;
  ActorData(const ActorData&) = delete;
  ActorData& operator=(const ActorData&) = delete;

  CampType campType = CampType::Friend; // set by the actor's SetData
  ActorState actorState = ActorState::Idle;
  Direction direction = Direction::Down; // facing
  Vector2Int gridPosition;               // lower-left cell of the footprint
  Vector2Int gridSize{1, 1};             // footprint in cells
  bool manualSpeed = false;              // the player steers it by hand
  int32_t level = 0;

  virtual std::string Name() const { return {}; }
  virtual void Initialize() {}
  virtual void UpdateData() {}
  virtual void Update() {}
  virtual bool IsInView(Vector2Int targetGridPosition) const;
  virtual bool IsInView(float distance) const;
  virtual bool StateCanMove() const;
  virtual bool IntervalCanMove() const { return true; }
  virtual bool CanMove() const { return StateCanMove() && IntervalCanMove(); }

  bool IsInView(const ActorData* otherActorData) const;
  bool IsFriend(const ActorData* actorData) const;
  // True for none: a missing record counts as an enemy here (the actor-level test says false).
  bool IsEnemy(const ActorData* actorData) const;
  bool IsCellOccpied(int32_t x, int32_t y) const;
  int32_t DistanceTo(Vector2Int targetGridPosition) const;
};
