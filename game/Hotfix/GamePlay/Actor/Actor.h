#pragma once
#include "game/Hotfix/GamePlay/ActorData/ActorData.h"
#include "game/Hotfix/GamePlay/Component/ActorComponent.h"
#include "game/Hotfix/GamePlay/SceneConfig/GridActor.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/CellInfo.h"
#include "game/Hotfix/Miscellaneous/Event/MulticastEvent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FightActor;
class GameModeInterface;
class GameSceneDataInterface;
class GameSceneInterface;
class GameStateInterface;
class ModelComponent;
class MoveComponent;

// Anything that stands on the scene grid. A plain object (not an engine object) that owns its
// components and its data record; its model reports animation events back to it.
class Actor : public GridActor {
public:
  static constexpr const char* AttackString = "Attack";
  static constexpr const char* AttackEndString = "AttackEnd";
  static constexpr const char* DieEndString = "DieEnd";
  static constexpr const char* FadeOutString = "FadeOut";
  static constexpr const char* HitEndString = "HitEnd";
  static constexpr const char* IdleEndString = "IdleEnd";
  static constexpr const char* MoveEndString = "MoveEnd";
  static constexpr const char* SkillString = "Skill";
  static constexpr const char* SkillEndString = "SkillEnd";

  Actor();
  ~Actor() override;

  MulticastEvent<Vector2Int> OnPositionChangedEvent; // after every change of grid position
  GameModeInterface* gameMode = nullptr;             // set by the creator; not owned
  GameStateInterface* gameState = nullptr;
  GameSceneInterface* gameScene = nullptr;
  GameSceneDataInterface* gameSceneData = nullptr;
  std::vector<CellInfo*> occupiedCellInfoList; // the cells occupied now
  ModelComponent* modelComponent = nullptr;    // shortcut into the component list
  MoveComponent* moveComponent = nullptr;      // shortcut into the component list
  int64_t id = 0;                              // unique, given in OnAwake

  ActorData* GetActorData() const { return mActorData.get(); }
  const std::shared_ptr<ActorData>& GetActorDataShared() const { return mActorData; }

  template <class T> T* AddComponent() {
    auto component = std::make_unique<T>();
    T* raw = component.get();
    raw->SetActor(this);
    raw->SetActorData(mActorData.get());
    mComponentList.push_back(std::move(component));
    return raw;
  }
  // Adds a component made elsewhere (the AI rooms' factories).
  ActorComponent* AddComponent(std::unique_ptr<ActorComponent> component);
  template <class T> T* GetComponent() const {
    for (const auto& component : mComponentList) {
      if (auto* found = dynamic_cast<T*>(component.get())) {
        return found;
      }
    }
    return nullptr;
  }
  // None (not an empty list) when there is no match.
  template <class T> std::optional<std::vector<T*>> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : mComponentList) {
      if (auto* match = dynamic_cast<T*>(component.get())) {
        found.push_back(match);
      }
    }
    if (found.empty()) {
      return std::nullopt;
    }
    return found;
  }
  const std::vector<std::unique_ptr<ActorComponent>>& GetComponentList() const { return mComponentList; }
  void AwakeComponent();
  void StartComponent();
  void DestroyComponent();

  virtual void OnAwake();
  virtual void OnStart();
  virtual void OnDestroy();
  virtual void OnUpdate();
  virtual void OnLateUpdate();
  virtual void OnPositionChanged(Vector2Int gridPosition);
  virtual void OnFrame(const std::string& parameter);
  virtual void OnAnimationComplete(const std::string& parameter);
  virtual void OnAnimationEnd(const std::string& parameter);

  void SetGridPosition(Vector2Int gridPosition, bool withModel);
  void SetCellInfoList(const std::vector<CellInfo*>* list);
  void ValidateCellInfoList();
  void ClearCellOccupation();
  void UpdateModelPosition();
  void MoveToward(Direction direction);
  void SetStateAnimation(ActorState actorState);
  void UpdateAnimationState();
  void SetDirection(Direction direction);
  void LookAtTarget(const Actor* target);
  Direction GetRelativeNextDirection(Direction direction) const;
  Vector2Int GetRelativeNextPosition(Direction direction, int32_t distance, bool checkWalkable) const;
  bool IsInView(const Actor* otherActor) const;
  bool IsFriend(const Actor* otherActor) const;
  bool IsEnemy(const Actor* otherActor) const;

  // GridActor: what the scene's cells need to know.
  bool GridHasData() const override { return mActorData != nullptr; }
  bool GridIsDead() const override;
  bool GridOccupies(int32_t x, int32_t y) const override;
  Vector2Int GridPosition() const override;
  Vector2Int GridSize() const override;

protected:
  // The record is shared with whoever keeps it across scenes (scene data, game state).
  void SetActorDataShared(std::shared_ptr<ActorData> data);

private:
  static int64_t NextId();
  // Calls `visit` with each cell of the scene under the actor's footprint.
  template <class Visit> void ForEachCoveredCell(Visit visit);

  std::shared_ptr<ActorData> mActorData;                       // shared with the scene data or game state
  std::vector<std::unique_ptr<ActorComponent>> mComponentList; // in order of addition
};
