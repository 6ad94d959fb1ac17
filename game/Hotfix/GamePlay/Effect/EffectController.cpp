/*
 * Runs one effect from its start until it goes back to the pool. SetTarget must come before
 * Initialize, which resolves the target, attaches the effect or makes an assist object, and
 * applies the start offsets. Play then shows it, Update follows the target and runs the lifetime
 * and fade clocks, and Stop hides it and hands it to the manager. Other objects are held through
 * handles and tested for null before use, as they may vanish first.
 */
#include "game/Hotfix/GamePlay/Effect/EffectController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Hotfix/GamePlay/Effect/EffectManager.h"
#include "game/Hotfix/GamePlay/Effect/ParticleController.h"

#include <limits>

namespace {
// Searches depth first: a child is compared before its own children, and the whole subtree before
// the next sibling. The root's own name is not compared.
Engine::GameObject* FindNamedChild(Engine::GameObject& root, const std::string& name) {
  for (size_t i = 0; i < root.ChildCount(); ++i) {
    Engine::GameObject* child = root.GetChild(i);
    if (child->Name() == name) {
      return child;
    }
    if (Engine::GameObject* found = FindNamedChild(*child, name)) {
      return found;
    }
  }
  return nullptr;
}
} // namespace

void EffectController::SetTarget(Engine::GameObject* target) {
  mTarget = target;
}

void EffectController::SetActive(bool isActive) {
  gameObject().SetActive(isActive);
}

void EffectController::SetPosition(const Engine::Vector3& position) {
  transform().SetPosition(position);
}

void EffectController::SetEuler(const Engine::Vector3& angles) {
  transform().SetRotation(angles.z);
}

Engine::Transform* EffectController::GetTargetTransform() const {
  Engine::GameObject* target = mTargetTransform.Get();
  return target != nullptr ? &target->transform() : nullptr;
}

Engine::Transform& EffectController::OffsetTransform() const {
  Engine::GameObject* assist = mAssist.Get();
  return assist != nullptr ? assist->transform() : transform();
}

void EffectController::Initialize() {
  // A pooled effect still carries the clocks and flags of its last run, so they are cleared first.
  Reset();
  mTargetTransform = nullptr;
  if (Engine::GameObject* target = mTarget.Get()) {
    // If no child has the bone's name this becomes null; a bound effect then stays unparented,
    // where the caller placed it.
    mTargetTransform = bindBoneName.empty() ? target : FindNamedChild(*target, bindBoneName);
  }
  Engine::GameObject* targetObject = mTargetTransform.Get();
  if (!bindToNode) {
    Engine::GameObject* assist = gameObject().GetScene().CreateGameObject("EffectAssist", targetObject);
    assist->transform().SetLocalPosition({});
    assist->transform().SetLocalRotation(0.0F);
    mAssist = assist;
  } else if (targetObject != nullptr) {
    gameObject().SetParent(targetObject, false);
    // Zeroing the local transform puts the effect on the target's origin, replacing any position
    // set before Initialize.
    transform().SetLocalPosition({});
    transform().SetLocalRotation(0.0F);
  }
  mFollowPosition = followPositionX || followPositionY || followPositionZ;
  mFollowRotation = followRotationX || followRotationY || followRotationZ;
  Engine::Transform& offset = OffsetTransform();
  if (startPosition) {
    // A world offset moves along the scene's axes; a local one moves along the parent's, so it
    // turns with the parent.
    if (isWorldPosition) {
      offset.SetPosition(offset.Position() + positionOffset);
    } else {
      offset.SetLocalPosition(offset.LocalPosition() + positionOffset);
    }
  }
  if (startRotation) {
    // The world is flat: only the turn about the view axis counts.
    if (isWorldRotation) {
      offset.SetRotation(offset.Rotation() + rotationOffset.z);
    } else {
      offset.SetLocalRotation(offset.LocalRotation() + rotationOffset.z);
    }
  }
}

// Leaves the clocks as they are; Replay is the variant that starts them from 0.
void EffectController::Play() {
  active = true;
  if (!gameObject().ActiveSelf()) {
    gameObject().SetActive(true);
  }
  if (ParticleController* particles = particleController.Get()) {
    particles->Play();
  }
}

void EffectController::Replay() {
  Reset();
  Play();
}

void EffectController::Reset() {
  mLifeTime = 0.0F;
  mFadeOutTime = 0.0F;
  active = true;
  mFadingOut = false;
}

void EffectController::SetDirection(Direction direction) {
  transform().SetLocalRotation(-45.0F * static_cast<float>(static_cast<int32_t>(direction)));
}

void EffectController::SetDepth(float depth) {
  Engine::Vector3 position = transform().Position();
  position.z = depth;
  transform().SetPosition(position);
}

void EffectController::Follow() {
  Engine::Transform* target = GetTargetTransform();
  // A bound effect already moves with its parent, so only an unbound one has to copy the target.
  if (target == nullptr || bindToNode) {
    return;
  }
  if (mFollowPosition) {
    const Engine::Vector3 targetPosition = target->Position();
    Engine::Vector3 position = transform().Position();
    // Only the chosen axes are overwritten: with just X followed, a target at (5, 2, 0) moves an
    // effect from (1, 3, -10) to (5, 3, -10).
    if (followPositionX) {
      position.x = targetPosition.x;
    }
    if (followPositionY) {
      position.y = targetPosition.y;
    }
    if (followPositionZ) {
      position.z = targetPosition.z;
    }
    transform().SetPosition(position);
  }
  // Rotation is about the view axis only, so the X and Y flags alone turn nothing.
  if (mFollowRotation && followRotationZ) {
    transform().SetRotation(target->Rotation());
  }
}

void EffectController::Update() {
  // A paused effect neither follows nor ages, so Resume continues with the time it had left.
  if (!active) {
    return;
  }
  Follow();
  const float deltaTime = Engine::Time::DeltaTime();
  if (mFadingOut) {
    if (mFadeOutTime < fadeOutTime) {
      mFadeOutTime += deltaTime;
    }
    // With a fadeOutTime of 0 this holds at once, so the effect stops on the first update after
    // the fade began.
    if (mFadeOutTime >= fadeOutTime) {
      mFadingOut = false;
      Stop();
    }
    return;
  }
  if (lifeTime > std::numeric_limits<float>::denorm_min() && lifeTime > mLifeTime) {
    mLifeTime += deltaTime;
    // The clock moves in whole frames: a lifeTime of 0.5 with frames of 0.2 s ends in the third
    // update, at 0.6.
    if (mLifeTime >= lifeTime) {
      CheckFadeStop();
    }
  }
}

void EffectController::CheckFadeStop() {
  if (!fadeOut) {
    Stop();
    return;
  }
  mFadingOut = true;
  mFadeOutTime = 0.0F;
  if (ParticleController* particles = particleController.Get()) {
    // The particles are stopped but not cleared, so those already out can finish during the fade;
    // Stop clears them.
    particles->Stop();
  }
}

void EffectController::Stop() {
  active = false;
  mFadingOut = false;
  if (Engine::GameObject* assist = mAssist.Get()) {
    Engine::GameObject::Destroy(assist);
  }
  // Without this reset OffsetTransform might still use the assist of an earlier run when the
  // effect is reused.
  mAssist = nullptr;
  if (ParticleController* particles = particleController.Get()) {
    particles->Stop();
    particles->Clear();
  }
  gameObject().SetActive(false);
  if (EffectManager* manager = EffectManager::Instance()) {
    // Recycling comes last, because from then on the manager may hand this effect out again.
    manager->Recycle(this);
  }
}
