/*
 * Gives an actor one handle on its model: placement, sprite colour, state changes and the final
 * fade. Parts are reached through handles, and a missing one turns the call into a no-op or a
 * default value. A deferred Play stores the state and queues the model once with ModelManager,
 * which later calls RunDeferredPlay. FadeOutRecycle starts a tween whose messages come back
 * through OnTweenMessage.
 */
#include "game/Hotfix/GamePlay/Model/ModelController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Hotfix/GamePlay/Actor/Actor.h"
#include "game/Hotfix/GamePlay/Model/AnimationEventListener.h"
#include "game/Hotfix/GamePlay/Model/ModelManager.h"

Actor* ModelController::GetActor() const {
  return actor.As<Actor>();
}

void ModelController::SetActive(bool active) {
  gameObject().SetActive(active);
}

float ModelController::GetHeight() const {
  const Engine::BoxCollider2D* collider = boxCollider2D.Get();
  return collider != nullptr ? collider->Size().y : 0.0F;
}

void ModelController::SetPosition(const Engine::Vector3& position, bool worldSpace) {
  if (worldSpace) {
    transform().SetPosition(position);
  } else {
    transform().SetLocalPosition(position);
  }
}

Engine::Vector3 ModelController::GetPosition(bool worldSpace) const {
  return worldSpace ? transform().Position() : transform().LocalPosition();
}

void ModelController::SetEulerAngles(const Engine::Vector3& angles, bool worldSpace) {
  if (worldSpace) {
    // Rotation is about z only; the x and y angles are ignored here and read back as 0.
    transform().SetRotation(angles.z);
  } else {
    transform().SetLocalRotation(angles.z);
  }
}

Engine::Vector3 ModelController::GetEulerAngles(bool worldSpace) const {
  return {0.0F, 0.0F, worldSpace ? transform().Rotation() : transform().LocalRotation()};
}

void ModelController::SetLocalScale(const Engine::Vector3& scale) {
  transform().SetLocalScale(scale);
}

Engine::Vector3 ModelController::GetLocalScale() const {
  return transform().LocalScale();
}

Engine::Transform& ModelController::GetTransform() const {
  return transform();
}

Engine::Vector3 ModelController::GetFirePointPosition(Direction direction) const {
  // A direction beyond the list, or a fire point that is gone, falls back to the model's own world
  // position.
  const auto index = static_cast<size_t>(direction);
  if (index < firePointArray.size()) {
    if (const Engine::GameObject* point = firePointArray[index].Get()) {
      return point->transform().Position();
    }
  }
  return transform().Position();
}

void ModelController::Play(const std::string& stateName, bool useCoroutine) {
  Engine::Animator* stateMachine = animator.Get();
  if (stateMachine == nullptr) {
    return;
  }
  if (!useCoroutine) {
    stateMachine->Play(stateName);
    return;
  }
  // The newest state replaces the waiting one, but the model is queued only once: deferred plays
  // of "Idle" and then "Run" leave one queue entry, which starts "Run".
  mPendingState.assign(stateName);
  if (!mPlayPending) {
    mPlayPending = true;
    ModelManager::Instance().QueueDeferredPlay(this);
  }
}

void ModelController::RunDeferredPlay() {
  if (!mPlayPending) {
    return;
  }
  // The flag drops before the state starts, so a deferred play requested during that call queues
  // anew instead of being lost.
  mPlayPending = false;
  if (Engine::Animator* stateMachine = animator.Get()) {
    stateMachine->Play(mPendingState);
  }
}

void ModelController::SetSpriteAlpha(float alpha) {
  if (Engine::SpriteRenderer* sprite = spriteRenderer.Get()) {
    sprite->SetAlpha(alpha);
  }
}

void ModelController::SetTintColor(const Engine::Color& color) {
  if (Engine::SpriteRenderer* sprite = spriteRenderer.Get()) {
    Engine::Color tinted = color;
    // The sprite's present alpha replaces the one in the given colour, so tinting a half-faded
    // model leaves it half faded.
    tinted.a = sprite->GetAlpha();
    sprite->SetColor(tinted);
  }
}

void ModelController::ResetTintColor() {
  SetTintColor(Engine::Color::White());
}

void ModelController::Reset() {
  if (Engine::SpriteRenderer* sprite = spriteRenderer.Get()) {
    sprite->SetColor(Engine::Color::White());
  }
}

void ModelController::FadeOutRecycle() {
  Engine::GameObject* self = &gameObject();
  // An earlier tween on this object would otherwise keep running beside the new one.
  Engine::Tween::Stop(self);
  // The fade is linear, so alpha is 0.75 after a quarter of a second. The two message names must
  // match those tested in OnTweenMessage.
  Engine::Tween::ValueTo(self, Engine::TweenArgs()
                                   .Set("from", 1.0F)
                                   .Set("to", 0.0F)
                                   .Set("time", 1.0F)
                                   .Set("easetype", "linear")
                                   .Set("onupdate", "OnMoveUpdate")
                                   .Set("onupdatetarget", self)
                                   .Set("oncomplete", "OnMoveToComplete")
                                   .Set("oncompletetarget", self));
}

void ModelController::OnTweenMessage(const std::string& message, float value) {
  if (message == "OnMoveUpdate") {
    SetSpriteAlpha(value);
  } else if (message == "OnMoveToComplete") {
    // Alpha is set to 0 outright, whatever value the last update brought.
    SetSpriteAlpha(0.0F);
    if (AnimationEventListener* listener = animationEventListener.Get()) {
      // This call comes from the tween, not from a clip; the parameter "FadeOut" lets the receiver
      // tell the two apart.
      listener->OnAnimationEnd("FadeOut");
    }
  }
}
