#pragma once
// Play with the battle screen as the game opens it: the interface root, play entered at home, and
// the screen found under the view manager. Tests reach every control through the drawn widgets.
#include "engine/input/Input.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GameUi/BattleUi/View/BattleView.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "tests/game/Hotfix/GameUi/Support/ViewFixture.h"

#include <string>
#include <vector>

namespace battle_test {

class BattleFixture : public view_test::ViewFixture {
public:
  BattleView* view = nullptr;
  std::vector<std::string> tips;   // floating tips shown
  std::vector<std::string> sounds; // sounds played

  void SetUp() override {
    view_test::ViewFixture::SetUp();
    Game::GetPresenters().showTipMessage = [this](const std::string& text) { tips.push_back(text); };
    Game::GetPresenters().playSound = [this](std::string_view id) { sounds.emplace_back(id); };
    EnterPlay();
    Frames(1);
    view = BattleView::Current();
    ASSERT_NE(view, nullptr) << "play opens the battle screen";
  }

  Engine::GameObject* Control(const std::string& path) { return Find(view, "Content/" + path); }
  bool TapControl(const std::string& path) { return Tap(Control(path)); }

  // Holds the stick leaning by (x, y) of its radius (y up), from the middle of its touch area.
  void HoldStick(float x, float y) {
    const Engine::Vector2 from = CenterOf(Control("Stick"));
    Press(from);
    MoveTo({from.x + x * StickRadius(), from.y - y * StickRadius()});
  }
  // The base ring's drawn radius in pixels.
  float StickRadius() {
    const auto base = Engine::UiSystem::ScreenRectOf(*Control("Stick/Base"));
    return base ? base->width * 0.5F : 0.0F;
  }
};

} // namespace battle_test
