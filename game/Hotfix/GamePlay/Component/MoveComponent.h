#pragma once
#include "engine/core/Vector.h"
#include "game/Hotfix/GamePlay/Component/ActorComponent.h"
#include "game/Hotfix/GamePlay/SceneConfig/Direction.h"
#include "game/Hotfix/GamePlay/SceneConfig/Vector2Int.h"
#include "game/Hotfix/Miscellaneous/Event/MulticastEvent.h"

#include <vector>

class FightActor;
class ModelComponent;

// Walks the actor across the grid one cell at a time. Logically the actor jumps to the next cell at the
// start of a step; its model glides there over moveTime seconds.
class MoveComponent : public ActorComponent {
public:
  ModelComponent* modelComponent = nullptr; // looked up when the component wakes
  float moveTime = 0.5F;                    // seconds the model takes to cross one cell
  MulticastEvent<> OnMoveFinishedEvent;     // a walk ended (no subscriber yet; a hook for later)

  void OnAwake() override;
  void OnDestroy() override;
  void OnUpdate() override;

  void MoveTo(Vector2Int gridPosition);
  void MoveToDirectly(Vector2Int gridPosition);
  void MoveStep(Direction direction, bool canChangeDirection);
  void MoveToward(Vector2Int targetGridPosition, bool canChangeDirection);
  void MoveToward(const FightActor* fightActor, bool canChangeDirection);
  void MoveAlongPath(const std::vector<Vector2Int>* gridPositionList);
  void Stop();
  void StopDirectly();
  void CheckMoveNextGrid();
  void CheckStop();

  bool IsMoving() const { return mMoving; }
  const std::vector<Vector2Int>& PendingCells() const { return mGridPositionList; }
  Direction LastStepDirection() const { return mDirection; }

private:
  bool IsDead() const;
  bool IsWalkable(Vector2Int cell) const;
  Vector2Int Neighbour(Vector2Int cell, Direction direction, bool checkWalkable) const;

  std::vector<Vector2Int> mGridPositionList; // cells still to walk, first entry next
  Engine::Vector3 mStartPosition;            // the model's world position at the step's start
  Engine::Vector3 mEndPosition;              // and at its end
  float mMoveTime = 0.0F;                    // seconds into the current step
  bool mMoving = false;                      // a walk is in progress
  Direction mDirection = Direction::Down;    // the direction of the last step
};
