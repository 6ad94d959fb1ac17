/*
 * Builds drawers from boxes of known size and checks the length they take when open and when
 * folded, along either axis. Build wires a drawer, its items and a switch button together and
 * steps one frame, after which the open size can be read from the drawer's rectangle. The tests
 * then compare that size with sums worked out by hand, or tap the button and watch the size and
 * the two state marks change together.
 */
#include "game/Hotfix/Miscellaneous/Ui/DrawerScrollView.h"

#include "engine/ui/Button.h"
#include "game/Hotfix/Miscellaneous/Ui/SwitchButtonView0.h"
#include "tests/game/Hotfix/Miscellaneous/Ui/WidgetFixture.h"

#include <vector>

namespace {

class Drawer : public WidgetFixture {
protected:
  // Plain pointers into the scene; the objects belong to the scene, and the sizing test destroys
  // them itself between cases.
  struct Built {
    DrawerScrollView* drawer;
    SwitchButtonView0* switchButton;
    Engine::GameObject* openMark;
    Engine::GameObject* closeMark;
  };

  // A drawer on the left of the screen with items of the given heights (the inactive ones
  // switched off) and a switch button on the right.
  Built Build(const std::vector<float>& heights, const std::vector<bool>& active, float itemSpace) {
    Engine::GameObject* object = AddBox(canvasObject, "Drawer", {400, 600}, {-600, 0});
    auto* drawer = object->AddComponent<DrawerScrollView>();
    drawer->itemSpace = itemSpace;
    for (size_t i = 0; i < heights.size(); ++i) {
      Engine::GameObject* item = AddBox(object, "Item" + std::to_string(i), {380, heights[i]});
      // The item is listed even when switched off, because the drawer has to tell active items
      // from inactive ones itself.
      item->SetActive(active[i]);
      drawer->itemRectArray.emplace_back(item);
    }
    Engine::GameObject* switchObject = AddBox(canvasObject, "Switch", {120, 120}, {600, 0});
    switchObject->AddComponent<Engine::Button>();
    auto* switchButton = switchObject->AddComponent<SwitchButtonView0>();
    Engine::GameObject* openMark = switchObject->CreateChild("Open");
    Engine::GameObject* closeMark = switchObject->CreateChild("Close");
    // The two marks are bare children without an image, so their active flags are all there is to
    // check.
    switchButton->openState = openMark;
    switchButton->closeState = closeMark;
    drawer->switchButton = switchButton;
    loop->StepOneFrame(); // the first frame applies the open state
    return {drawer, switchButton, openMark, closeMark};
  }

  static float Height(const DrawerScrollView* drawer) {
    return drawer->gameObject().GetRectTransform()->Size().y;
  }
};

TEST_F(Drawer, OpenSizeIsTheActiveItemsWithTheirSpacesAndOffsetWithinItsBounds) {
  struct Case {
    std::vector<float> heights;
    std::vector<bool> active;
    float itemSpace;
    float expected;
  };
  // Each sum is the active heights, one space between neighbouring entries and 65, held between
  // 160 and 1200. One item of 40 gives 40 + 65 = 105 and is raised to 160; three of 500 give 1500
  // + 20 + 65 = 1585 and are cut to 1200.
  const Case cases[] = {
      {{100, 100, 100}, {true, true, true}, 10, 385},  // 100 × 3 + 2 × 10 + 65
      {{100, 100, 100}, {true, false, true}, 10, 285}, // an inactive item takes no room, its space stays
      {{40}, {true}, 0, 160},                          // never below the closed size
      {{500, 500, 500}, {true, true, true}, 10, 1200}, // never above the largest size
  };
  for (const Case& c : cases) {
    const Built built = Build(c.heights, c.active, c.itemSpace);
    EXPECT_FLOAT_EQ(Height(built.drawer), c.expected);
    EXPECT_TRUE(built.openMark->ActiveSelf());
    EXPECT_FALSE(built.closeMark->ActiveSelf());
    // The next case builds at the same places, so the old pair is destroyed and a frame is run
    // before it starts.
    Engine::GameObject::Destroy(&built.drawer->gameObject());
    Engine::GameObject::Destroy(&built.switchButton->gameObject());
    loop->StepOneFrame();
  }
}

TEST_F(Drawer, TappingTheSwitchButtonFoldsAndUnfoldsIt) {
  const Built built = Build({100, 100, 100}, {true, true, true}, 10);
  // The button hangs on the canvas and not on the drawer, so folding does not move it and one
  // point serves both taps.
  const Engine::Vector2 at = DrawnCentre(&built.switchButton->gameObject());
  Tap(at);
  EXPECT_FALSE(built.drawer->IsOpen());
  EXPECT_FLOAT_EQ(Height(built.drawer), 160);
  EXPECT_TRUE(built.closeMark->ActiveSelf());
  EXPECT_FALSE(built.openMark->ActiveSelf());
  Tap(at);
  EXPECT_TRUE(built.drawer->IsOpen());
  EXPECT_FLOAT_EQ(Height(built.drawer), 385);
  EXPECT_TRUE(built.openMark->ActiveSelf());
}

TEST_F(Drawer, AHorizontalDrawerSizesItsWidth) {
  Engine::GameObject* object = AddBox(canvasObject, "Drawer", {400, 300});
  auto* drawer = object->AddComponent<DrawerScrollView>();
  // Set before the first frame, which is when the open size is applied. No switch button is given,
  // so the drawer must also open without one.
  drawer->isVertical = false;
  drawer->itemSpace = 20;
  for (int i = 0; i < 2; ++i) {
    drawer->itemRectArray.emplace_back(AddBox(object, "Item", {150, 50}));
  }
  loop->StepOneFrame();
  // 300 of items, one space of 20 and 65 make 385; the height keeps the 300 it was built with.
  EXPECT_FLOAT_EQ(object->GetRectTransform()->Size().x, 150 * 2 + 20 + 65);
  EXPECT_FLOAT_EQ(object->GetRectTransform()->Size().y, 300);
}

} // namespace
