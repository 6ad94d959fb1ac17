#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/loop/MainLoop.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

// A running loop (virtual clock, 60 frames a second) with the input room and the interface's
// passes, one root canvas at the 1920 × 1080 design size, and the mouse as the pointer: tests
// press, move and release it where the widgets are drawn and let frames run.
class WidgetFixture : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Graphics::Reset();
    Engine::Input::Reset();
    Engine::EventSystem::Reset();
    Engine::Canvas::SetScreenSizeOverride(Engine::Vector2{1920, 1080});
    loop = std::make_unique<Engine::MainLoop>(Engine::MainLoop::Clock::Virtual);
    Engine::Input::AttachToLoop(*loop);
    Engine::UiSystem::AttachToLoop(*loop);
    canvasObject = loop->GetScene().CreateGameObject("Canvas");
    canvasObject->AddRectTransform();
    canvasObject->AddComponent<Engine::CanvasScaler>();
    canvas = canvasObject->AddComponent<Engine::Canvas>();
  }
  void TearDown() override {
    loop.reset();
    Engine::Canvas::SetScreenSizeOverride(std::nullopt);
    Engine::EventSystem::Reset();
    Engine::Input::Reset();
    Engine::Graphics::Reset();
  }

  // A centred box of a size at a position from the canvas centre (canvas units, y up), with an
  // image so that pointers hit it.
  Engine::GameObject* AddBox(Engine::GameObject* parent, const std::string& name, Engine::Vector2 size,
                             Engine::Vector2 position = {}) {
    Engine::GameObject* object = parent->CreateChild(name);
    Engine::RectTransform& rect = object->AddRectTransform();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    object->AddComponent<Engine::Image>();
    return object;
  }

  // Where an element is drawn: the centre of its rectangle on screen.
  Engine::Vector2 DrawnCentre(Engine::GameObject* object) {
    Engine::Canvas::ForceUpdateCanvases();
    return canvas->ScreenRectOf(*object->GetRectTransform()).Center();
  }

  void Press(Engine::Vector2 at) {
    Engine::Input::InjectEvent(Engine::Input::MouseMotionEvent(at));
    Engine::Input::InjectEvent(Engine::Input::MouseButtonEvent(0, true, at));
    loop->StepOneFrame();
  }
  void MoveTo(Engine::Vector2 at) {
    Engine::Input::InjectEvent(Engine::Input::MouseMotionEvent(at));
    loop->StepOneFrame();
  }
  void Release(Engine::Vector2 at) {
    Engine::Input::InjectEvent(Engine::Input::MouseMotionEvent(at));
    Engine::Input::InjectEvent(Engine::Input::MouseButtonEvent(0, false, at));
    loop->StepOneFrame();
  }
  void Tap(Engine::Vector2 at) {
    Press(at);
    Release(at);
  }
  // Frames for this many seconds of the virtual clock.
  void Run(double seconds) {
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    loop->RunFrames(frames);
  }

  std::unique_ptr<Engine::MainLoop> loop;
  Engine::GameObject* canvasObject = nullptr;
  Engine::Canvas* canvas = nullptr;
};
