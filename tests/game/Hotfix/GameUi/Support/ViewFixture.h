#pragma once
// A world with the interface root built exactly as the game builds it (InterfaceRoot), the input
// room and the interface passes on the loop, the null backend's 1920 × 1080 screen, and a hand
// that presses, moves and releases through the event system at the places widgets are drawn.
// Screen tests read like a player's hand:
//
//   auto* view = Show<MessageBoxView>(ViewId::MessageBoxUi);
//   Tap(view, "Content/RightButton");
//   Run(3.0);
//
// Header-only: every screen room's test binary includes it (and links hotfix_gameuiroot).
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiPointer.h"
#include "engine/ui/UiSystem.h"
#include "game/Hotfix/GameDocument/Table/PackageLocalizationTable.h"
#include "game/Hotfix/GameUi/GameUiRoot/InterfaceRoot.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Package/PackageUi/Framework/GameUi.h"
#include "game/Package/PackageUi/Framework/UiView.h"
#include "game/Package/PackageUi/Framework/ViewIdName.h"
#include "tests/game/Hotfix/GamePlay/Scene/Support/WorldFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace view_test {

class ViewFixture : public world_test::WorldFixture {
public:
  GameUi* gameUi = nullptr; // the view manager on "UiRoot"
  Engine::UiPointer hand;   // the mouse; make a UiPointer(Touch, id) for fingers
  int framesPerTapStep = 1; // frames between press and release of a tap

  void SetUp() override {
    Engine::Graphics::Reset();
    Engine::EventSystem::Reset();
    world_test::WorldFixture::SetUp();
    static bool packageTextsLoaded = false;
    if (!packageTextsLoaded) {
      // The start-up screens' texts ("Yes", "No", "Confirm", ...), as the game loads them first.
      PackageLocalizationTable::instance().Load(
          "PackageLocalization",
          world_test::ReadText(std::filesystem::path(TARN_SOURCE_DIR) /
                               "assets/Resources/Package_p/Document/txt/PackageLocalization.txt"));
      packageTextsLoaded = true;
    }
    Engine::Canvas::SetScreenSizeOverride(Engine::Vector2{1920.0F, 1080.0F});
    Game::GetPresenters() = Game::Presenters{};
    Engine::Input::AttachToLoop(*loop);
    Engine::Graphics::AttachToLoop(*loop); // the null backend: drawing runs, nothing is shown
    Engine::UiSystem::AttachToLoop(*loop);
    // Taps on the map find the world under the finger through the scene camera, as in the game.
    Engine::Input::SetScreenToWorld(Engine::Camera::ScreenToMainWorld);
    gameUi = &InterfaceRoot::Build(loop->GetScene());
    Frames(1); // the root wakes, the atlases load
  }

  void TearDown() override {
    if (gameUi != nullptr && GameUi::Instance() == gameUi) {
      gameUi->CloseAllLayer();
    }
    world_test::WorldFixture::TearDown();
    gameUi = nullptr;
    Game::GetPresenters() = Game::Presenters{};
    Engine::Canvas::SetScreenSizeOverride(std::nullopt);
    Engine::EventSystem::Reset();
    Engine::Input::SetScreenToWorld(nullptr);
    Engine::Input::Reset();
    Engine::Graphics::Reset();
  }

  // Shows the view through the manager and lets one frame lay it out; fails the test on null.
  UiView* Show(ViewId viewId) {
    UiView* view = gameUi->ShowView(viewId);
    EXPECT_NE(view, nullptr) << ViewIdName(viewId) << " did not open";
    Frames(1);
    return view;
  }
  template <class V> V* Show(ViewId viewId) {
    UiView* view = Show(viewId);
    auto* typed = dynamic_cast<V*>(view);
    EXPECT_TRUE(view == nullptr || typed != nullptr) << ViewIdName(viewId) << " is not of the expected class";
    return typed;
  }

  // A descendant of the view by child names ("" is the view object); fails the test when missing.
  Engine::GameObject* Find(const UiView* view, std::string_view path) {
    if (view == nullptr) {
      ADD_FAILURE() << "no view to look for \"" << path << "\" in";
      return nullptr;
    }
    Engine::GameObject* object = path.empty() ? &view->gameObject() : view->gameObject().FindChild(path);
    EXPECT_NE(object, nullptr) << ViewIdName(view->GetViewId()) << " has no \"" << path << "\"";
    return object;
  }
  template <class C> C* FindComponent(const UiView* view, std::string_view path) {
    Engine::GameObject* object = Find(view, path);
    C* component = object != nullptr ? object->GetComponent<C>() : nullptr;
    EXPECT_TRUE(object == nullptr || component != nullptr) << "\"" << path << "\" lacks the component";
    return component;
  }

  // Where the object is drawn; fails the test when it is not drawn.
  Engine::Vector2 CenterOf(const Engine::GameObject* object) {
    const std::optional<Engine::Vector2> centre =
        object != nullptr ? Engine::UiPointer::CenterOf(*object) : std::nullopt;
    EXPECT_TRUE(centre.has_value()) << "\"" << (object != nullptr ? object->Name() : "null")
                                    << "\" is not drawn";
    return centre.value_or(Engine::Vector2{-1.0F, -1.0F});
  }
  bool IsDrawn(const Engine::GameObject* object) {
    return object != nullptr && Engine::UiSystem::ScreenRectOf(*object).has_value();
  }

  // A press at the object's drawn centre, then its release; false (and a failure) when it is
  // not drawn.
  bool Tap(const Engine::GameObject* object) {
    if (object == nullptr || !Engine::UiSystem::ScreenRectOf(*object)) {
      ADD_FAILURE() << "cannot tap \"" << (object != nullptr ? object->Name() : "null") << "\": not drawn";
      return false;
    }
    return TapAt(CenterOf(object));
  }
  bool Tap(const UiView* view, std::string_view path) { return Tap(Find(view, path)); }
  bool TapAt(Engine::Vector2 screen) {
    Press(screen);
    Release();
    return true;
  }

  // Each step is followed by the frames the event system needs to see it.
  void Press(Engine::Vector2 screen) {
    hand.Press(screen);
    Frames(framesPerTapStep);
  }
  void MoveTo(Engine::Vector2 screen) {
    hand.MoveTo(screen);
    Frames(1);
  }
  void Release() {
    hand.Release();
    Frames(framesPerTapStep);
  }
  // Press at `from`, move in equal steps over `frames` frames to `to`, release there.
  void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames) {
    Press(from);
    const int steps = frames < 1 ? 1 : frames;
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    Release();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      loop->StepOneFrame();
    }
  }
};

} // namespace view_test
