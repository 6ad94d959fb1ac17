#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "game/Hotfix/GamePlay/ActorData/ActorState.h"
#include "game/Hotfix/GamePlay/Component/ActorComponent.h"
#include "game/Hotfix/GamePlay/SceneConfig/Direction.h"
#include "game/Hotfix/GamePlay/SceneConfig/Vector2Int.h"

#include <cstdint>
#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine
class ModelController;

// Owns the actor's model: places it in the world and plays the state of the actor's state and facing.
// Without a model every operation falls back (positions kept in mPosition, height 0, nothing played).
class ModelComponent : public ActorComponent {
public:
  // "Attack{0}" … "Skill{0}" with the facing's value; empty for any other state or facing.
  static const std::string& GetStateName(ActorState actorState, Direction direction);

  void OnDestroy() override { DestroyModel(); }

  ModelController* LoadModel(int32_t modelId);
  void LoadModelAsync(int32_t modelId);
  void DestroyModel();
  void SetAcitve(bool active);
  ModelController* GetModelController() const;
  Engine::Transform* GetTransform() const;
  Engine::GameObject* GetModelObject() const;
  // Places the actor on the cell (without moving the model), then the model at the cell's centre.
  void SetGridPosition(Vector2Int gridPosition);
  void UpdatePosition();
  void SetPosition(const Engine::Vector3& position, bool worldSpace = true);
  Engine::Vector3 GetPosition(bool worldSpace = true) const;
  void SetEulerAngles(const Engine::Vector3& angles, bool worldSpace = true);
  Engine::Vector3 GetEulerAngles(bool worldSpace = true) const;
  void SetLocalScale(float x, float y, float z);
  void SetLocalScale(const Engine::Vector3& localScale);
  Engine::Vector3 GetLocalScale() const;
  float GetHeight() const;
  void SetParent(Engine::GameObject* parent, bool worldPositionStays);
  void Play(ActorState actorState, Direction direction);
  Engine::Vector3 GetFirePointPosition() const;

private:
  void Bind(ModelController* model);
  ModelController* Model() const;
  Engine::Handle<ModelController> mModelController; // the model in use; reads null once its object is gone
  Engine::Vector3 mPosition;                        // the last world position set, used without a model
};
