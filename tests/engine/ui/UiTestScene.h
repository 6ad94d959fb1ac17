#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace UiTest {

// A fresh scene with one root canvas (scaled from 1920 × 1080, matching height) on a screen of
// a chosen size; pointers, input and drawing state start empty.
class UiFixture : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Graphics::Reset();
    Engine::Input::Reset();
    Engine::EventSystem::Reset();
    SetScreen(1920, 1080);
    scene = std::make_unique<Engine::Scene>("UiTest");
    canvasObject = scene->CreateGameObject("Canvas");
    canvasObject->AddRectTransform();
    scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
    canvas = canvasObject->AddComponent<Engine::Canvas>();
  }
  void TearDown() override {
    scene.reset();
    Engine::Canvas::SetScreenSizeOverride(std::nullopt);
    Engine::EventSystem::Reset();
    Engine::Input::Reset();
    Engine::Graphics::Reset();
  }

  void SetScreen(float width, float height) {
    Engine::Canvas::SetScreenSizeOverride(Engine::Vector2{width, height});
  }

  // A child element with a rect transform placed by anchors, pivot, size delta and position.
  Engine::GameObject* AddElement(Engine::GameObject* parent, const std::string& name,
                                 Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, Engine::Vector2 pivot,
                                 Engine::Vector2 sizeDelta, Engine::Vector2 anchoredPosition = {}) {
    Engine::GameObject* object = parent->CreateChild(name);
    Engine::RectTransform& rect = object->AddRectTransform();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(anchoredPosition);
    return object;
  }
  // A centred box of a size at a position from the canvas centre, with a plain image.
  Engine::GameObject* AddBox(Engine::GameObject* parent, const std::string& name, Engine::Vector2 size,
                             Engine::Vector2 position = {}) {
    Engine::GameObject* object =
        AddElement(parent, name, {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, size, position);
    object->AddComponent<Engine::Image>();
    return object;
  }

  // One frame of the mouse: move there, optionally press or release the left button.
  void Mouse(Engine::Vector2 at, bool press = false, bool release = false) {
    Engine::Input::InjectEvent(Engine::Input::MouseMotionEvent(at));
    if (press) {
      Engine::Input::InjectEvent(Engine::Input::MouseButtonEvent(0, true, at));
    }
    if (release) {
      Engine::Input::InjectEvent(Engine::Input::MouseButtonEvent(0, false, at));
    }
    Engine::Input::Update(1.0F / 60.0F);
    Engine::EventSystem::ProcessInput();
  }

  std::unique_ptr<Engine::Scene> scene;
  Engine::GameObject* canvasObject = nullptr;
  Engine::CanvasScaler* scaler = nullptr;
  Engine::Canvas* canvas = nullptr;
};

} // namespace UiTest
