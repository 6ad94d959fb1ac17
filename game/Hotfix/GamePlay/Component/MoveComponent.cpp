/*
 * Turns movement orders into steps on the grid. The order methods mostly just fill the list of
 * pending cells; OnUpdate glides the model through the current step and, when its time is up,
 * calls CheckMoveNextGrid to start the next one or CheckStop to end the walk. The actor's grid
 * cell changes at the start of a step, so game logic is ahead of the model during the glide. With
 * no cells pending, manualSpeed keeps the actor stepping in its own facing.
 */
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"

#include "engine/core/Time.h"
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneDataInterface.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneInterface.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfo.h"
#include "game/Hotfix/GamePlay/SceneConfig/MapTools.h"

#include <algorithm>

void MoveComponent::OnAwake() {
  modelComponent = mActor->GetComponent<ModelComponent>();
}

void MoveComponent::OnDestroy() {
  OnMoveFinishedEvent.Clear();
}

// Missing actor data counts as dead, which lets OnUpdate and CheckMoveNextGrid read mActorData
// after this test.
bool MoveComponent::IsDead() const {
  return mActorData == nullptr || mActorData->actorState == ActorState::Die;
}

// With no scene data or scene info, no cell is walkable.
bool MoveComponent::IsWalkable(Vector2Int cell) const {
  const SceneInfo* sceneInfo =
      mActor->gameSceneData != nullptr ? mActor->gameSceneData->GetSceneInfo() : nullptr;
  return sceneInfo != nullptr && sceneInfo->IsCellWalkable(cell);
}

Vector2Int MoveComponent::Neighbour(Vector2Int cell, Direction direction, bool checkWalkable) const {
  if (mActor->gameScene != nullptr) {
    return mActor->gameScene->GetNextPosition(cell, direction, 1, checkWalkable);
  }
  const Vector2Int next = cell + MapTools::GetDirectionStep(direction);
  // The whole condition before the question mark is tested first: a blocked cell yields the
  // starting cell, so callers get "no step" as an unchanged position.
  return !checkWalkable || IsWalkable(next) ? next : cell;
}

void MoveComponent::OnUpdate() {
  if (IsDead()) {
    return;
  }
  if (mMoving && mMoveTime < moveTime) {
    mMoveTime += Engine::Time::SmoothDeltaTime();
    // With moveTime 0.5 and 0.2 seconds gone, t is 0.4 and the model is 40% of the way. A long
    // frame that takes the time to 0.52 is cut to 1, so the model cannot overshoot the cell.
    const float t = std::clamp(moveTime > 0.0F ? mMoveTime / moveTime : 1.0F, 0.0F, 1.0F);
    if (modelComponent != nullptr) {
      modelComponent->SetPosition(mStartPosition + (mEndPosition - mStartPosition) * t);
    }
    return;
  }
  if (mMoving && modelComponent != nullptr) {
    modelComponent->SetPosition(mEndPosition);
  }
  CheckMoveNextGrid();
}

void MoveComponent::CheckMoveNextGrid() {
  if (IsDead()) {
    return;
  }
  if (mActorData->StateCanMove()) {
    // Pending cells go first; manual walking takes over only when the list is empty.
    if (mGridPositionList.empty() && mActorData->manualSpeed) {
      mMoveTime = 0.0F;
      const Vector2Int oldCell = mActorData->gridPosition;
      // Starts from where the model really is, so a step that begins off the cell's centre does
      // not make it jump.
      mStartPosition = modelComponent != nullptr ? modelComponent->GetPosition() : mEndPosition;
      // Blocked: the old cell itself, so the actor walks in place against the obstacle.
      const Vector2Int next = Neighbour(oldCell, mActorData->direction, true);
      mActor->SetGridPosition(next, false);
      mEndPosition = MapTools::CalculateWorldPosition(next);
      if (!mMoving) {
        mMoving = true;
        // The move animation is started once per walk. Later steps refresh it only when the facing
        // differs from the last step's, which is why mDirection is updated after this test.
        mActor->SetStateAnimation(ActorState::Move);
      } else if (mDirection != mActorData->direction) {
        mActor->UpdateAnimationState();
      }
      mDirection = MapTools::GetLookAtDirection(mActorData->direction, oldCell, next);
      return;
    }
    if (!mGridPositionList.empty()) {
      mMoveTime = 0.0F;
      const Vector2Int oldCell = mActorData->gridPosition;
      mStartPosition = modelComponent != nullptr ? modelComponent->GetPosition() : mEndPosition;
      const Vector2Int cell = mGridPositionList.front();
      // Taken off the list before the walkable test, so a blocked cell is not tried again.
      mGridPositionList.erase(mGridPositionList.begin());
      if (IsWalkable(cell)) {
        mActor->SetGridPosition(cell, false);
        mEndPosition = MapTools::CalculateWorldPosition(cell);
        if (!mMoving && mActorData->StateCanMove()) {
          mMoving = true;
          mActor->SetStateAnimation(ActorState::Move);
        }
        const Direction d = MapTools::GetLookAtDirection(mActorData->direction, oldCell, cell);
        mDirection = d;
        if (mActorData->direction != d) {
          mActor->SetDirection(d);
        }
        return;
      }
      // Someone stepped onto the cell, or it is an obstacle: the walk ends here.
    }
  }
  CheckStop();
}

void MoveComponent::CheckStop() {
  // The flag and the list are reset before the event, so a subscriber sees IsMoving as false and
  // cells it queues are not wiped. An actor that was not walking raises no event.
  if (mMoving) {
    mMoving = false;
    mGridPositionList.clear();
    OnMoveFinishedEvent.Invoke();
  }
  if (mActorData->actorState == ActorState::Move) {
    mActor->SetStateAnimation(ActorState::Idle);
  }
}

// Only lays out the path; the first step starts in a later update. A failed search clears the
// list, so no partial path is walked.
void MoveComponent::MoveTo(Vector2Int gridPosition) {
  mGridPositionList.clear();
  if (mActor->gameSceneData != nullptr &&
      !mActor->gameSceneData->FindPath(mActorData->gridPosition, gridPosition, mGridPositionList)) {
    mGridPositionList.clear();
  }
}

// Skips the pending list and the walkable test. The glide runs from the old cell's position and
// lasts moveTime however far the target is.
void MoveComponent::MoveToDirectly(Vector2Int gridPosition) {
  mGridPositionList.clear();
  const Vector2Int oldCell = mActorData->gridPosition;
  mActor->SetGridPosition(gridPosition, false);
  mStartPosition = MapTools::CalculateWorldPosition(oldCell);
  mEndPosition = MapTools::CalculateWorldPosition(gridPosition);
  mMoveTime = 0.0F;
  mMoving = true;
}

void MoveComponent::MoveStep(Direction direction, bool canChangeDirection) {
  mGridPositionList.clear();
  const Vector2Int cell = mActorData->gridPosition;
  const Vector2Int next = cell + MapTools::GetDirectionStep(direction);
  if (IsWalkable(next)) {
    mGridPositionList.push_back(next);
    return;
  }
  if (!canChangeDirection) {
    return;
  }
  // Sidesteps around the actor's own facing, not the requested direction.
  const int facing = static_cast<int>(mActorData->direction);
  for (int offset = -2; offset <= 2; ++offset) {
    // C++ keeps the sign of a remainder, so 8 is added to bring it back to 0..7: facing 0 with
    // offset -2 gives 6, and facing 7 with offset 2 gives 1.
    const auto d = static_cast<Direction>(((facing + offset) % 8 + 8) % 8);
    const Vector2Int candidate = cell + MapTools::GetDirectionStep(d);
    if (IsWalkable(candidate)) {
      mGridPositionList.push_back(candidate);
      return;
    }
  }
}

void MoveComponent::MoveToward(Vector2Int targetGridPosition, bool canChangeDirection) {
  MoveStep(MapTools::GetLookAtDirection(mActorData->direction, mActorData->gridPosition, targetGridPosition),
           canChangeDirection);
}

void MoveComponent::MoveToward(const FightActor* fightActor, bool canChangeDirection) {
  if (fightActor == nullptr || fightActor->GetActorData() == nullptr) {
    return;
  }
  const Vector2Int other = fightActor->GetActorData()->gridPosition;
  const Direction d = MapTools::GetLookAtDirection(mActorData->direction, mActorData->gridPosition, other);
  // Half a turn on the ring of eight: if the target lies in direction 6, the cell aimed at is its
  // neighbour in direction 2, the side nearest this actor, rather than the target's own cell.
  const auto opposite = static_cast<Direction>((static_cast<int>(d) + 4) % 8);
  MoveToward(Neighbour(other, opposite, true), canChangeDirection);
}

// Copies the cells, so the caller's list is not used up by the walk. Null simply empties the list,
// as Stop does.
void MoveComponent::MoveAlongPath(const std::vector<Vector2Int>* gridPositionList) {
  mGridPositionList.clear();
  if (gridPositionList != nullptr) {
    mGridPositionList.assign(gridPositionList->begin(), gridPositionList->end());
  }
}

// The step under way still glides to its end; the walk then ends through CheckStop, unless
// manualSpeed carries it on.
void MoveComponent::Stop() {
  mGridPositionList.clear();
}

// Cuts the glide short and goes idle now. Since mMoving is cleared here, CheckStop will not raise
// the finished event for this walk.
void MoveComponent::StopDirectly() {
  mGridPositionList.clear();
  mMoving = false;
  mActor->SetStateAnimation(ActorState::Idle);
}
