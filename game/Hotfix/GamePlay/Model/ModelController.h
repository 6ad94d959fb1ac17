#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "game/Hotfix/GamePlay/SceneConfig/Direction.h"
#include "game/Hotfix/GamePlay/SceneConfig/GridActor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace Engine
class Actor;
class AnimationEventListener;

// The behaviour on every model object: its sprite, state machine, collider, status-bar anchor and fire
// points, the deferred play of states and the fade-out after death.
class ModelController : public Engine::Component, public Engine::TweenReceiver {
public:
  int32_t id = 0; // the Model table id it was loaded for (its pool key)
  Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
  Engine::Handle<Engine::Animator> animator;
  Engine::Handle<AnimationEventListener> animationEventListener;
  Engine::Handle<Engine::BoxCollider2D> boxCollider2D;            // its height is the model's height
  Engine::Handle<Engine::GameObject> statusBarTransform;          // anchor of the life and name bars
  std::vector<Engine::Handle<Engine::GameObject>> firePointArray; // bullet origins by Direction value
  GridActorHandle actor;                                          // the actor using the model now

  Actor* GetActor() const;
  void SetActive(bool active);
  virtual float GetHeight() const;
  void SetPosition(const Engine::Vector3& position, bool worldSpace = true);
  Engine::Vector3 GetPosition(bool worldSpace = true) const;
  void SetEulerAngles(const Engine::Vector3& angles, bool worldSpace = true);
  Engine::Vector3 GetEulerAngles(bool worldSpace = true) const;
  void SetLocalScale(const Engine::Vector3& scale);
  Engine::Vector3 GetLocalScale() const;
  Engine::Transform& GetTransform() const;
  Engine::Vector3 GetFirePointPosition(Direction direction) const;
  // With deferral the state plays at the end of the frame, from its start; of several plays in one
  // frame only the last one happens.
  void Play(const std::string& stateName, bool useCoroutine);
  void SetSpriteAlpha(float alpha);
  void SetTintColor(const Engine::Color& color);
  void ResetTintColor();
  // White tint and full alpha.
  void Reset();
  // Fades the sprite out over 1 s, then reports "FadeOut" on the end channel.
  void FadeOutRecycle();
  bool HasDeferredPlay() const { return mPlayPending; }
  const std::string& DeferredState() const { return mPendingState; }
  // Plays the deferred state now (the model manager calls it at the end of the frame).
  void RunDeferredPlay();
  void CancelDeferredPlay() { mPlayPending = false; }

  void OnTweenMessage(const std::string& message, float value) override;
  std::string TypeName() const override { return "ModelController"; }

private:
  std::string mPendingState; // the state the deferred play will start
  bool mPlayPending = false; // a deferred play waits for the end of the frame
};
