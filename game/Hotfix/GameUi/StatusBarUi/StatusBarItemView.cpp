/*
 * Keeps a bar over its actor by turning the anchor's world position into a point in the bar layer.
 * SetTargetActor forgets the old anchor and looks for a new one at once; until one is found, each
 * FocusPosition call tries again.
 */
#include "game/Hotfix/GameUi/StatusBarUi/StatusBarItemView.h"

#include "engine/core/RectTransform.h"
#include "engine/render/CameraView.h"
#include "engine/ui/Canvas.h"
#include "game/Hotfix/GamePlay/Actor/Actor.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Model/ModelController.h"

void StatusBarItemView::SetTargetActor(Actor* actor) {
  mTargetActor = actor;
  mTargetActorData = actor != nullptr ? actor->GetActorDataShared() : nullptr;
  mTargetTransform = nullptr;
  mAnchorFound = false;
  FindAnchor();
}

void StatusBarItemView::FindAnchor() {
  if (mTargetActor == nullptr || mTargetActor->modelComponent == nullptr) {
    return;
  }
  if (ModelController* controller = mTargetActor->modelComponent->GetModelController()) {
    if (Engine::GameObject* anchor = controller->statusBarTransform.Get()) {
      mTargetTransform = anchor;
      mAnchorFound = true;
      return;
    }
  }
  mTargetTransform = mTargetActor->modelComponent->GetModelObject();
  // This stays false while there is no model object, which is what keeps FocusPosition asking.
  mAnchorFound = mTargetTransform.Get() != nullptr;
}

void StatusBarItemView::FocusPosition(const Engine::CameraView& camera, Engine::Canvas& canvas,
                                      Engine::RectTransform& layer) {
  // The actor is looked at only until its model has loaded; a model gone since means the actor's
  // end is on its way, and the bar waits for it where it stands.
  if (mTargetTransform.Get() == nullptr && !mAnchorFound) {
    FindAnchor();
  }
  Engine::GameObject* anchor = mTargetTransform.Get();
  Engine::RectTransform* self = gameObject().GetRectTransform();
  if (anchor == nullptr || self == nullptr) {
    return;
  }
  const Engine::Vector3 screen = camera.WorldToScreen(anchor->transform().Position());
  // Subtracting the centre turns the local point into a distance from the middle of the layer: if
  // the rectangle runs from 0 to 800, a local x of 500 becomes 100.
  const Engine::Vector2 local = canvas.ScreenToLocal(layer, {screen.x, screen.y}) - layer.GetRect().Center();
  self->SetAnchoredPosition(local + offset);
}
