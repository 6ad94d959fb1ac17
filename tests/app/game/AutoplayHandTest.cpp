#include "app/game/runner/AutoplayHand.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/game/Hotfix/GameUi/Support/ViewFixture.h"

#include <string>
#include <vector>

namespace autoplay_hand_test {

class AutoplayHandTest : public view_test::ViewFixture {
protected:
  // A button under the interface root that writes its name down when clicked.
  Engine::GameObject* AddButton(const std::string& name, Engine::Vector2 position) {
    Engine::GameObject* object = gameUi->gameObject().CreateChild(name);
    Engine::RectTransform& rect = object->AddRectTransform();
    rect.SetAnchorMin({0.5F, 0.5F});
    rect.SetAnchorMax({0.5F, 0.5F});
    rect.SetSizeDelta({160, 120});
    rect.SetAnchoredPosition(position);
    object->AddComponent<Engine::Image>();
    object->AddComponent<Engine::Button>()->onClick.AddListener([this, name] { clicked.push_back(name); });
    return object;
  }

  std::vector<std::string> clicked;
};

TEST_F(AutoplayHandTest, TapsRunOneAtATimeAndDropWhatIsGoneOrHidden) {
  Engine::GameObject* first = AddButton("First", {-500, 0});
  Engine::GameObject* gone = AddButton("Gone", {0, 0});
  Engine::GameObject* hidden = AddButton("Hidden", {0, 300});
  Engine::GameObject* last = AddButton("Last", {500, 0});
  AutoplayHand hand;
  hand.Attach(*loop);
  hand.Tap(first);
  hand.Tap(gone);
  hand.Tap(hidden);
  hand.Tap(first);
  hand.Tap(last);
  hand.Tap(ViewId::MessageBoxUi, "Content/RightButton"); // no such view open
  Engine::GameObject::Destroy(gone);
  hidden->SetActive(false);

  // Frame 1 presses, frame 2 releases (the event system sees the press), frame 3 brings the
  // release and the click while the next press goes down.
  Frames(1);
  EXPECT_TRUE(clicked.empty());
  Frames(2);
  EXPECT_EQ(clicked, (std::vector<std::string>{"First"}));
  Frames(20);
  EXPECT_EQ(clicked, (std::vector<std::string>{"First", "First", "Last"}));
  EXPECT_TRUE(hand.IsIdle());
  EXPECT_EQ(hand.TapsDone(), 3);
  EXPECT_EQ(hand.TapsDropped(), 3);
}

} // namespace autoplay_hand_test
