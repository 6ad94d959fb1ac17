#pragma once

#include "engine/core/Object.h"

#include <string>

namespace Engine {

class GameObject;
class Scene;
class Transform;

// A piece of behaviour attached to a game object. The scene calls the life-cycle hooks:
//   Awake      once, when the component is added to an active object (or when its object
//              first becomes active);
//   OnEnable   each time it becomes enabled and its object active in the hierarchy;
//   Start      once, before its first Update, at the start of the frame after it was added
//              (a component added during a frame starts in the next one);
//   Update / LateUpdate   every frame while enabled, active and not being destroyed;
//   OnDisable  each time it stops being enabled-and-active (also before OnDestroy);
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed.
// Components run in the order they were added, across the scene; one that keeps the empty
// Update or LateUpdate is left out of that pass. Objects and components live on the main thread.
class Component : public Object {
public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *mGameObject; }
  Transform& transform() const { return *mTransform; }

  // The behaviour's own switch; the object's active flag also applies.
  bool IsEnabled() const { return mEnabled; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return mOn; }
  // Destroy was called on it or its object; it goes at the end of the frame.
  bool IsDestroying() const { return mDestroying; }

  // A readable type name for log lines (defaults to the C++ type's name).
  virtual std::string TypeName() const;

protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

private:
  friend class GameObject;
  friend class Scene;

  GameObject* mGameObject = nullptr; // the owner; a component never outlives it
  Transform* mTransform = nullptr;   // the owner's transform (kept current by the owner)
  bool mEnabled = true;              // the behaviour's own switch
  bool mAwake = false;               // Awake has run
  bool mOn = false;                  // OnEnable ran without a matching OnDisable
  bool mStarted = false;             // Start has run
  bool mDestroying = false;          // destroy requested, happens at the end of the frame
  bool mDestroyed = false;           // OnDestroy ran
  bool mInStartQueue = false;        // waiting in the scene's start queue
};

} // namespace Engine
