#include "game/Hotfix/Miscellaneous/Ui/FastClickButton.h"
#include "game/Hotfix/Miscellaneous/Ui/LongPressButton.h"
#include "tests/game/Hotfix/Miscellaneous/Ui/WidgetFixture.h"

#include <cmath>

namespace {

class PressButtons : public WidgetFixture {
protected:
  // Presses at the button's drawn centre, holds for `seconds` of frames (the press frame
  // included) and releases there.
  void Hold(Engine::GameObject* button, double seconds) {
    const Engine::Vector2 at = DrawnCentre(button);
    Press(at);
    Run(seconds - 1.0 / 60.0);
    Release(at);
  }
};

TEST_F(PressButtons, FastClickRepeatsEveryIntervalOnlyAfterTheFirstSecond) {
  struct Case {
    double holdSeconds;
    int minClicks;
    int maxClicks;
  };
  // One click every 0.2 s once the held time has passed 1 s; the frame that passes the mark
  // may land on either side of it.
  const Case cases[] = {{0.1, 0, 0}, {1.0, 0, 0}, {2.0, 4, 5}, {3.0, 9, 10}};
  for (const Case& c : cases) {
    Engine::GameObject* object = AddBox(canvasObject, "Fast", {200, 200}, {-300, 0});
    auto* button = object->AddComponent<FastClickButton>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    loop->StepOneFrame();
    Hold(object, c.holdSeconds);
    EXPECT_GE(clicks, c.minClicks) << "held " << c.holdSeconds << " s";
    EXPECT_LE(clicks, c.maxClicks) << "held " << c.holdSeconds << " s";
    Engine::GameObject::Destroy(object);
    loop->StepOneFrame();
  }
}

TEST_F(PressButtons, FastClickStopsWhenThePointerLeavesAndStartsAfreshOnTheNextPress) {
  Engine::GameObject* object = AddBox(canvasObject, "Fast", {200, 200});
  auto* button = object->AddComponent<FastClickButton>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  loop->StepOneFrame();
  const Engine::Vector2 at = DrawnCentre(object);
  Press(at);
  Run(1.5);
  const int whileHeld = clicks;
  EXPECT_GE(whileHeld, 1);
  MoveTo({at.x + 500, at.y}); // off the button, still held down
  Run(1.0);
  EXPECT_EQ(clicks, whileHeld);
  Release({at.x + 500, at.y});
  // A new press waits its full second again.
  Press(at);
  Run(0.9);
  EXPECT_EQ(clicks, whileHeld);
  Release(at);
}

TEST_F(PressButtons, LongPressRaisesOncePerPressHeldLongerThanItsDuration) {
  struct Case {
    std::vector<double> presses; // seconds each press is held
    int expected;
  };
  const Case cases[] = {{{3.0}, 1}, {{0.5}, 0}, {{0.9, 0.9}, 0}, {{1.5, 0.2, 1.5}, 2}};
  for (const Case& c : cases) {
    Engine::GameObject* object = AddBox(canvasObject, "Long", {200, 200}, {200, 100});
    auto* button = object->AddComponent<LongPressButton>();
    int raised = 0;
    button->onLongPress.AddListener([&] { ++raised; });
    loop->StepOneFrame();
    for (const double seconds : c.presses) {
      Hold(object, seconds);
    }
    EXPECT_EQ(raised, c.expected) << c.presses.size() << " presses, the first " << c.presses.front() << " s";
    Engine::GameObject::Destroy(object);
    loop->StepOneFrame();
  }
}

TEST_F(PressButtons, LongPressIsCancelledByLeavingTheButton) {
  Engine::GameObject* object = AddBox(canvasObject, "Long", {200, 200});
  auto* button = object->AddComponent<LongPressButton>();
  int raised = 0;
  button->onLongPress.AddListener([&] { ++raised; });
  loop->StepOneFrame();
  const Engine::Vector2 at = DrawnCentre(object);
  Press(at);
  Run(0.8);
  MoveTo({at.x, at.y + 400});
  Run(1.0);
  Release({at.x, at.y + 400});
  EXPECT_EQ(raised, 0);
}

} // namespace
