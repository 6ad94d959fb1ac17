#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

#include <memory>
#include <string>

class Actor;
class ActorData;
namespace Engine {
class Canvas;
struct CameraView;
class RectTransform;
} // namespace Engine

// A bar over an actor's head (base of the life bar and the name plate): it follows the actor's
// status-bar anchor on screen.
class StatusBarItemView : public Engine::Component {
public:
  Engine::Vector2 offset; // canvas units added to the anchor's point

  // The actor it follows (null: none). The actor lives until the game announces its destruction,
  // which removes this bar first; its record is held weakly all the same.
  virtual void SetTargetActor(Actor* actor);
  Actor* GetTargetActor() const { return mTargetActor; }
  void SetTargetTransform(Engine::GameObject* anchor) { mTargetTransform = anchor; }
  Engine::GameObject* GetTargetTransform() const { return mTargetTransform.Get(); }
  void SetActive(bool active) { gameObject().SetActive(active); }
  // Places the bar at its anchor's screen point in the layer's rectangle (every late frame).
  void FocusPosition(const Engine::CameraView& camera, Engine::Canvas& canvas, Engine::RectTransform& layer);

  std::string TypeName() const override { return "StatusBarItemView"; }

protected:
  std::shared_ptr<ActorData> TargetActorData() const { return mTargetActorData.lock(); }

private:
  // The model's status-bar anchor, else its object; looked up again while the model is loading.
  void FindAnchor();
  Actor* mTargetActor = nullptr;
  std::weak_ptr<ActorData> mTargetActorData;
  Engine::Handle<Engine::GameObject> mTargetTransform;
  bool mAnchorFound = false; // the anchor was found once: the actor is not asked again
};
