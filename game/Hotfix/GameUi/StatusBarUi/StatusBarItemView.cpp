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
  FindAnchor();
}

void StatusBarItemView::FindAnchor() {
  if (mTargetActor == nullptr || mTargetActor->modelComponent == nullptr) {
    return;
  }
  if (ModelController* controller = mTargetActor->modelComponent->GetModelController()) {
    if (Engine::GameObject* anchor = controller->statusBarTransform.Get()) {
      mTargetTransform = anchor;
      return;
    }
  }
  mTargetTransform = mTargetActor->modelComponent->GetModelObject();
}

void StatusBarItemView::FocusPosition(const Engine::CameraView& camera, Engine::Canvas& canvas,
                                      Engine::RectTransform& layer) {
  if (mTargetTransform.Get() == nullptr) {
    FindAnchor();
  }
  Engine::GameObject* anchor = mTargetTransform.Get();
  Engine::RectTransform* self = gameObject().GetRectTransform();
  if (anchor == nullptr || self == nullptr) {
    return;
  }
  const Engine::Vector3 screen = camera.WorldToScreen(anchor->transform().Position());
  const Engine::Vector2 local = canvas.ScreenToLocal(layer, {screen.x, screen.y}) - layer.GetRect().Center();
  self->SetAnchoredPosition(local + offset);
}
