/*
 * Ties an actor to the model that stands for it in the scene. Loading, at once or later through a
 * callback, ends in Bind, which stores the handle, routes the model's animation events to the
 * actor and puts the model at the remembered position. The other methods look the model up through
 * the handle at each call and do nothing or return a default when it reads null. Plays turn a
 * state and a facing into a state name from a table built once.
 */
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"

#include "engine/core/GameObject.h"
#include "game/Hotfix/GamePlay/Actor/Actor.h"
#include "game/Hotfix/GamePlay/Model/AnimationEventListener.h"
#include "game/Hotfix/GamePlay/Model/ModelController.h"
#include "game/Hotfix/GamePlay/Model/ModelManager.h"
#include "game/Hotfix/GamePlay/SceneConfig/MapTools.h"

#include <array>

namespace {
constexpr int StateCount = 6;
constexpr int FacingCount = 9;

// Indexed by the numeric values of ActorState and Direction, so the order of the words in formats
// must match the order of the enum. Row 0 with facing 3 gives "Attack3".
const std::array<std::array<std::string, FacingCount>, StateCount>& StateNames() {
  // Made once: plays happen every step and blow, and must not build text.
  static const auto names = [] {
    const char* formats[StateCount] = {"Attack", "Die", "Hit", "Idle", "Move", "Skill"};
    std::array<std::array<std::string, FacingCount>, StateCount> table;
    for (int s = 0; s < StateCount; ++s) {
      for (int d = 0; d < FacingCount; ++d) {
        table[s][d] = std::string(formats[s]) + std::to_string(d);
      }
    }
    return table;
  }();
  return names;
}
} // namespace

const std::string& ModelComponent::GetStateName(ActorState actorState, Direction direction) {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string none;
  const auto state = static_cast<int>(actorState);
  const auto facing = static_cast<int>(direction);
  if (state < 0 || state >= StateCount || facing < 0 || facing >= FacingCount) {
    return none;
  }
  return StateNames()[state][facing];
}

ModelController* ModelComponent::Model() const {
  return mModelController.Get();
}

ModelController* ModelComponent::GetModelController() const {
  return Model();
}

// Shared end of both loads. A null model just empties the handle, so a failed load leaves the
// component in its fallback state.
void ModelComponent::Bind(ModelController* model) {
  mModelController = Engine::Handle<ModelController>(model);
  if (model == nullptr) {
    return;
  }
  model->actor = GridActorHandle(mActor);
  // The listener is optional; a model without one is still bound and placed, but sends the actor
  // no frame, complete or end events.
  if (AnimationEventListener* listener = model->animationEventListener.Get()) {
    Actor* actor = mActor;
    listener->OnFrameEvent = [actor](const std::string& parameter) { actor->OnFrame(parameter); };
    listener->OnCompleteEvent = [actor](const std::string& parameter) {
      actor->OnAnimationComplete(parameter);
    };
    listener->OnEndEvent = [actor](const std::string& parameter) { actor->OnAnimationEnd(parameter); };
  }
  // mPosition is kept up to date even with no model, so a model that arrives late from an
  // asynchronous load appears where the actor has got to by then.
  model->SetPosition(mPosition);
}

ModelController* ModelComponent::LoadModel(int32_t modelId) {
  ModelController* model = ModelManager::Instance().LoadModel(modelId);
  if (model != nullptr) {
    model->id = modelId;
  }
  Bind(model);
  return model;
}

void ModelComponent::LoadModelAsync(int32_t modelId) {
  ModelManager::Instance().LoadModelAsync(modelId, [this, modelId](ModelController* model) {
    model->id = modelId;
    Bind(model);
  });
}

void ModelComponent::DestroyModel() {
  if (ModelController* model = Model()) {
    ModelManager::Instance().RecycleModel(model);
  }
  // The handle reads null by itself only once the object is gone. Clearing it here makes later
  // calls fall back at once, whatever the manager does with the recycled model.
  mModelController = nullptr;
}

void ModelComponent::SetAcitve(bool active) {
  if (ModelController* model = Model()) {
    model->SetActive(active);
  }
}

Engine::Transform* ModelComponent::GetTransform() const {
  return Model() != nullptr ? &Model()->GetTransform() : nullptr;
}

Engine::GameObject* ModelComponent::GetModelObject() const {
  return Model() != nullptr ? &Model()->gameObject() : nullptr;
}

void ModelComponent::SetGridPosition(Vector2Int gridPosition) {
  // The grid cell is written first and the model placed afterwards through SetPosition, which also
  // records the position for a model bound later.
  mActor->SetGridPosition(gridPosition, false);
  SetPosition(MapTools::CalculateWorldPosition(gridPosition));
}

void ModelComponent::UpdatePosition() {
  SetGridPosition(mActor->GetActorData()->gridPosition);
}

void ModelComponent::SetPosition(const Engine::Vector3& position, bool worldSpace) {
  mPosition = position;
  if (ModelController* model = Model()) {
    model->SetPosition(position, worldSpace);
  }
}

Engine::Vector3 ModelComponent::GetPosition(bool worldSpace) const {
  return Model() != nullptr ? Model()->GetPosition(worldSpace) : mPosition;
}

// Unlike the position, angles are not remembered: set without a model they have no effect, and
// Bind does not bring them back. The same goes for scale, parent and active state.
void ModelComponent::SetEulerAngles(const Engine::Vector3& angles, bool worldSpace) {
  if (ModelController* model = Model()) {
    model->SetEulerAngles(angles, worldSpace);
  }
}

Engine::Vector3 ModelComponent::GetEulerAngles(bool worldSpace) const {
  return Model() != nullptr ? Model()->GetEulerAngles(worldSpace) : Engine::Vector3{};
}

void ModelComponent::SetLocalScale(float x, float y, float z) {
  SetLocalScale(Engine::Vector3{x, y, z});
}

void ModelComponent::SetLocalScale(const Engine::Vector3& localScale) {
  if (ModelController* model = Model()) {
    model->SetLocalScale(localScale);
  }
}

Engine::Vector3 ModelComponent::GetLocalScale() const {
  return Model() != nullptr ? Model()->GetLocalScale() : Engine::Vector3{1.0F, 1.0F, 1.0F};
}

float ModelComponent::GetHeight() const {
  return Model() != nullptr ? Model()->GetHeight() : 0.0F;
}

void ModelComponent::SetParent(Engine::GameObject* parent, bool worldPositionStays) {
  if (ModelController* model = Model()) {
    model->gameObject().SetParent(parent, worldPositionStays);
  }
}

void ModelComponent::Play(ActorState actorState, Direction direction) {
  const std::string& name = GetStateName(actorState, direction);
  ModelController* model = Model();
  // GetStateName gives an empty name for a state or facing outside its table, and such a play is
  // skipped, leaving the model's current animation alone.
  if (name.empty() || model == nullptr) {
    return;
  }
  model->Play(name, true);
}

// Depends on the facing, so it must be asked for after the actor has turned. Without a model the
// actor's last set position stands in.
Engine::Vector3 ModelComponent::GetFirePointPosition() const {
  if (Model() == nullptr) {
    return mPosition;
  }
  return Model()->GetFirePointPosition(mActor->GetActorData()->direction);
}
