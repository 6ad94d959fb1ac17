#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "game/Hotfix/GamePlay/SceneConfig/Direction.h"

#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine
class ParticleController;

// The behaviour on every effect object: where it starts, what it follows, how long it runs and how
// it fades; it gives itself back to the effect manager when it stops.
class EffectController : public Engine::Component {
public:
  std::string pathFileName;   // asset path, set by the manager; the pool key
  bool active = false;        // running
  float lifeTime = 0.0F;      // seconds it runs; 0 or less: until stopped
  std::string bindBoneName;   // child of the target to use; empty: the target itself
  bool bindToNode = true;     // parent the effect under the target
  bool fadeOut = false;       // let the particles die out before stopping
  float fadeOutTime = 0.0F;   // seconds of that fade
  bool startPosition = false; // move by positionOffset when starting
  bool isWorldPosition = false;
  Engine::Vector3 positionOffset;
  bool startRotation = false; // rotate by rotationOffset when starting
  bool isWorldRotation = false;
  Engine::Vector3 rotationOffset; // degrees
  bool followPositionX = false;   // follow the target's world position on these axes
  bool followPositionY = false;
  bool followPositionZ = false;
  bool followRotationX = false; // follow the target's rotation on these axes
  bool followRotationY = false;
  bool followRotationZ = false;
  bool followDirection = false; // callers turn it to the caster's facing
  Engine::Handle<ParticleController> particleController;

  void SetTarget(Engine::GameObject* target);
  void SetActive(bool isActive);
  void SetPosition(const Engine::Vector3& position);
  void SetEuler(const Engine::Vector3& angles);
  void Initialize();
  void Play();
  void Replay();
  void Reset();
  void Pause() { active = false; }
  void Resume() { active = true; }
  // A turn of −45° per Direction step: Up unturned, Right −90°.
  void SetDirection(Direction direction);
  void SetDepth(float depth);
  void CheckFadeStop();
  void Stop();
  bool IsFadingOut() const { return mFadingOut; }
  Engine::Transform* GetTargetTransform() const;

  void Update() override;
  std::string TypeName() const override { return "EffectController"; }

private:
  Engine::Transform& OffsetTransform() const;
  void Follow();

  Engine::Handle<Engine::GameObject> mTarget;          // the object given at play time
  Engine::Handle<Engine::GameObject> mTargetTransform; // the object whose transform it uses
  Engine::Handle<Engine::GameObject> mAssist;          // "EffectAssist", when not bound to the node
  float mLifeTime = 0.0F;
  bool mFollowPosition = false;
  bool mFollowRotation = false;
  bool mFadingOut = false;
  float mFadeOutTime = 0.0F;
};
