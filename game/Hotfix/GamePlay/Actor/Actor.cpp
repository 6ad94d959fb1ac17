/*
 * Ties a grid actor's data record, components and occupied cells together. OnAwake gives the id,
 * adds the model and movement components and wakes the whole list; the start, update and destroy
 * calls walk that list in order of addition. A move goes through SetGridPosition, which takes the
 * actor off its old cells, writes the new position, registers it again and then raises the
 * position event. The data record must be set before the movement, direction and animation calls,
 * which use it directly.
 */
#include "game/Hotfix/GamePlay/Actor/Actor.h"

#include "engine/core/Log.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneDataInterface.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneInterface.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfo.h"
#include "game/Hotfix/GamePlay/SceneConfig/MapTools.h"

#include <chrono>

Actor::Actor() = default;

Actor::~Actor() = default;

int64_t Actor::NextId() {
  static int64_t lastId = 0;
  // The clock in 100-ns ticks; two actors made in the same tick get consecutive ids.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  int64_t next = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
  // A clock that stands still or steps back still gives a larger id: with lastId 500 and a clock
  // at 480 the result is 501.
  if (next <= lastId) {
    next = lastId + 1;
  }
  lastId = next;
  return next;
}

void Actor::SetActorDataShared(std::shared_ptr<ActorData> data) {
  mActorData = std::move(data);
  // Components already in the list were given the old record, so a swap must reach them; later
  // ones get the record when added.
  for (const auto& component : mComponentList) {
    component->SetActorData(mActorData.get());
  }
}

ActorComponent* Actor::AddComponent(std::unique_ptr<ActorComponent> component) {
  if (component == nullptr) {
    return nullptr;
  }
  for (const auto& existing : mComponentList) {
    if (existing == component) {
      return existing.get();
    }
  }
  component->SetActor(this);
  component->SetActorData(mActorData.get());
  mComponentList.push_back(std::move(component));
  return mComponentList.back().get();
}

void Actor::AwakeComponent() {
  // The index loop reads the size again on each pass, so a component may add others from its
  // OnAwake: they join the end and are woken in the same walk. A range loop would break when the
  // vector grows.
  for (size_t i = 0; i < mComponentList.size(); ++i) {
    mComponentList[i]->OnAwake();
  }
}

void Actor::StartComponent() {
  for (size_t i = 0; i < mComponentList.size(); ++i) {
    mComponentList[i]->OnStart();
  }
}

void Actor::DestroyComponent() {
  // The whole list hears OnDestroy before any component is freed, so one can still find another
  // through GetComponent.
  for (size_t i = 0; i < mComponentList.size(); ++i) {
    mComponentList[i]->OnDestroy();
  }
  modelComponent = nullptr;
  moveComponent = nullptr;
  mComponentList.clear();
}

void Actor::OnAwake() {
  // Components that a subclass added before this call stand earlier in the list, and so wake and
  // update first.
  id = NextId();
  modelComponent = AddComponent<ModelComponent>();
  moveComponent = AddComponent<MoveComponent>();
  AwakeComponent();
}

void Actor::OnStart() {
  StartComponent();
}

void Actor::OnDestroy() {
  DestroyComponent();
}

void Actor::OnUpdate() {
  for (size_t i = 0; i < mComponentList.size(); ++i) {
    mComponentList[i]->OnUpdate();
  }
}

void Actor::OnLateUpdate() {
  for (size_t i = 0; i < mComponentList.size(); ++i) {
    mComponentList[i]->OnLateUpdate();
  }
}

void Actor::OnPositionChanged(Vector2Int gridPosition) {
  OnPositionChangedEvent.Invoke(gridPosition);
}

void Actor::OnFrame(const std::string& parameter) {
  Engine::Log::Error(parameter);
}

void Actor::OnAnimationComplete(const std::string& parameter) {
  // The ends of the idle and move animations need no reaction here; other names count as unhandled
  // and are logged.
  if (parameter == IdleEndString || parameter == MoveEndString) {
    return;
  }
  Engine::Log::Error(parameter);
}

void Actor::OnAnimationEnd(const std::string& parameter) {
  Engine::Log::Error(parameter);
}

void Actor::SetGridPosition(Vector2Int gridPosition, bool withModel) {
  SceneInfo* sceneInfo = gameSceneData != nullptr ? gameSceneData->GetSceneInfo() : nullptr;
  if (sceneInfo != nullptr) {
    // Runs before gridPosition is overwritten, so the record still holds the old position while
    // the scene takes the actor off its cells.
    sceneInfo->CheckRemoveActor(this);
  }
  mActorData->gridPosition = gridPosition;
  if (sceneInfo != nullptr) {
    auto cells = sceneInfo->CheckAddActor(this);
    // SetCellInfoList copies the cell pointers, so the result need not outlive this block. No
    // result, like no scene, leaves the list empty.
    SetCellInfoList(cells ? &*cells : nullptr);
  } else {
    SetCellInfoList(nullptr);
  }
  if (withModel) {
    UpdateModelPosition();
  }
  OnPositionChanged(gridPosition);
}

void Actor::SetCellInfoList(const std::vector<CellInfo*>* list) {
  occupiedCellInfoList.clear();
  if (list != nullptr) {
    occupiedCellInfoList.assign(list->begin(), list->end());
  }
}

void Actor::UpdateModelPosition() {
  if (modelComponent != nullptr) {
    modelComponent->SetGridPosition(mActorData->gridPosition);
  }
}

template <class Visit> void Actor::ForEachCoveredCell(Visit visit) {
  SceneInfo* sceneInfo = gameSceneData != nullptr ? gameSceneData->GetSceneInfo() : nullptr;
  if (sceneInfo == nullptr || mActorData == nullptr) {
    return;
  }
  const Vector2Int p = mActorData->gridPosition;
  const Vector2Int s = mActorData->gridSize;
  // A position of (3,5) with size (2,1) visits (3,5) and (4,5); coordinates for which the scene
  // returns no cell are skipped.
  for (int32_t y = p.y; y < p.y + s.y; ++y) {
    for (int32_t x = p.x; x < p.x + s.x; ++x) {
      if (CellInfo* cell = sceneInfo->GetCellInfo(x, y)) {
        visit(*cell);
      }
    }
  }
}

void Actor::ValidateCellInfoList() {
  ForEachCoveredCell([](CellInfo& cell) { cell.ValidateActorList(); });
}

// Works from the record's current position and size, not from occupiedCellInfoList, and leaves
// that list unchanged.
void Actor::ClearCellOccupation() {
  ForEachCoveredCell([this](CellInfo& cell) { cell.CheckRemoveActor(this); });
}

// Only writes the wish to move into the record: a moving actor turns, an idle one turns and gets
// manualSpeed, and in other states the call does nothing.
void Actor::MoveToward(Direction direction) {
  if (mActorData->actorState == ActorState::Move) {
    if (mActorData->direction != direction) {
      mActorData->direction = direction;
    }
  } else if (mActorData->actorState == ActorState::Idle) {
    mActorData->direction = direction;
    mActorData->manualSpeed = true;
  }
}

// The state is recorded even without a model, so logic that reads actorState does not depend on
// the visuals.
void Actor::SetStateAnimation(ActorState actorState) {
  mActorData->actorState = actorState;
  if (modelComponent != nullptr) {
    modelComponent->Play(actorState, mActorData->direction);
  }
}

void Actor::UpdateAnimationState() {
  SetStateAnimation(mActorData->actorState);
}

void Actor::SetDirection(Direction direction) {
  mActorData->direction = direction;
  UpdateAnimationState();
}

void Actor::LookAtTarget(const Actor* target) {
  if (target == nullptr || target->GetActorData() == nullptr) {
    return;
  }
  mActorData->direction = MapTools::GetLookAtDirection(mActorData->direction, mActorData->gridPosition,
                                                       target->GetActorData()->gridPosition);
  UpdateAnimationState();
}

// Adds the enum numbers, so the argument counts as a turn from the present facing, not as a fixed
// direction.
Direction Actor::GetRelativeNextDirection(Direction direction) const {
  return MapTools::ClampDirection(static_cast<int32_t>(mActorData->direction) +
                                  static_cast<int32_t>(direction));
}

Vector2Int Actor::GetRelativeNextPosition(Direction direction, int32_t distance, bool checkWalkable) const {
  if (gameScene == nullptr) {
    return mActorData->gridPosition;
  }
  return gameScene->GetNextPosition(mActorData->gridPosition, GetRelativeNextDirection(direction), distance,
                                    checkWalkable);
}

bool Actor::IsInView(const Actor* otherActor) const {
  if (otherActor == nullptr || otherActor->GetActorData() == nullptr) {
    return false;
  }
  return mActorData->IsInView(otherActor->GetActorData()->gridPosition);
}

// The test is not symmetric: a neutral other is a friend, yet a neutral actor asking about one of
// another camp gets false here and true from IsEnemy.
bool Actor::IsFriend(const Actor* otherActor) const {
  if (otherActor == nullptr || otherActor->GetActorData() == nullptr) {
    return false;
  }
  const CampType other = otherActor->GetActorData()->campType;
  return other == CampType::Neutral || other == mActorData->campType;
}

// An actor that is null or has no record is neither friend nor enemy, so this is not the plain
// opposite of IsFriend.
bool Actor::IsEnemy(const Actor* otherActor) const {
  if (otherActor == nullptr || otherActor->GetActorData() == nullptr) {
    return false;
  }
  const CampType other = otherActor->GetActorData()->campType;
  return other != CampType::Neutral && other != mActorData->campType;
}

bool Actor::GridIsDead() const {
  return mActorData != nullptr && mActorData->actorState == ActorState::Die;
}

bool Actor::GridOccupies(int32_t x, int32_t y) const {
  return mActorData != nullptr && mActorData->IsCellOccpied(x, y);
}

Vector2Int Actor::GridPosition() const {
  return mActorData != nullptr ? mActorData->gridPosition : Vector2Int{};
}

Vector2Int Actor::GridSize() const {
  return mActorData != nullptr ? mActorData->gridSize : Vector2Int{1, 1};
}
