/*
 * Plays an effect and a sound in each frame in which the pointer is released. Update takes the
 * release point from touch or mouse input, turns the effect type into an effect id and the screen
 * point into a world point, then hands both to the effect manager. The static handle is set in
 * Awake and cleared in OnDestroy.
 */
#include "game/Hotfix/Miscellaneous/Ui/ClickEffectBehaviour.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/Hotfix/GamePlay/Effect/EffectManager.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Package/PackageUi/Framework/GameUi.h"

#include <optional>

Engine::Handle<ClickEffectBehaviour> ClickEffectBehaviour::instance;

namespace {

// The screen point where the pointer came up this frame, if it did.
std::optional<Engine::Vector2> ReleasedPointThisFrame() {
  // Android returns from this branch in every case, so the mouse is not read there and one tap
  // can't count twice.
  if (Engine::Application::Platform() == Engine::RuntimePlatform::Android) {
    if (Engine::Input::TouchCount() > 0) {
      const Engine::Touch touch = Engine::Input::GetTouch(0);
      if (touch.phase == Engine::TouchPhase::Ended) {
        return touch.position;
      }
    }
    return std::nullopt;
  }
  if (Engine::Input::GetMouseButtonUp(0)) {
    return Engine::Input::MousePosition();
  }
  return std::nullopt;
}

} // namespace

std::string_view ClickEffectBehaviour::EffectIdOf(ClickEffectType type) {
  switch (type) {
  case ClickEffectType::HuaBan: return "HuaBanDianJi_UI";
  case ClickEffectType::DianJi: return "PlayerDianJi_UI";
  case ClickEffectType::ZhanDou: return "DianJi_ZhanDou";
  }
  // Reached when the enum holds a number without a named value; Update takes the empty id as no
  // effect.
  return {};
}

Engine::Vector3 ClickEffectBehaviour::ScreenToEffectPoint(Engine::Vector2 screenPoint) {
  const GameUi* manager = GameUi::Instance();
  const Engine::Camera* uiCamera = manager != nullptr ? manager->uiCamera.Get() : nullptr;
  if (uiCamera != nullptr && uiCamera->IsActiveAndEnabled()) {
    return uiCamera->ScreenToWorldPoint(screenPoint);
  }
  if (const Engine::Camera* sceneCamera = Engine::Camera::Main()) {
    return sceneCamera->ScreenToWorldPoint(screenPoint);
  }
  // Without a usable camera the screen coordinates stand in as world coordinates, so (300, 200)
  // becomes (300, 200, 0).
  return {screenPoint.x, screenPoint.y, 0.0F};
}

void ClickEffectBehaviour::Update() {
  const std::optional<Engine::Vector2> released = ReleasedPointThisFrame();
  if (!released) {
    return;
  }
  const std::string_view effectId = EffectIdOf(mClickEffectType);
  if (EffectManager* effects = EffectManager::Instance(); effects != nullptr && !effectId.empty()) {
    effects->PlayEffectById(effectId, ScreenToEffectPoint(*released), nullptr);
  }
  // The sound stands outside the condition, so it plays even without an effect manager or effect
  // id.
  Game::PlaySound("ClickScreen");
}

void ClickEffectBehaviour::OnDestroy() {
  if (instance.Get() == this) {
    instance = nullptr;
  }
}
