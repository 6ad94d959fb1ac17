/*
 * Checks where UI elements land on the screen and how a simulated pointer acts on them through the
 * input queue. The rectangle tests compare UiSystem::ScreenRectOf with hand-worked pixel values
 * and with the entries that UiSystem::Collect gives for drawing. The pointer test aims at the
 * centre of such a rectangle, and its presses and releases take effect when Frame runs Input and
 * then the EventSystem. Canvas and screen size come from UiFixture, which also resets the
 * engine-wide input state around each test.
 */
#include "engine/ui/UiPointer.h"

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"

#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace pointer_test {

class Pointer : public UiTest::UiFixture {
protected:
  // One frame of the input room and the event system, as the loop runs them.
  static void Frame() {
    // Input has to take in the queued pointer events first; with the two calls swapped, the event
    // system would see a press one frame late.
    Input::Update(1.0F / 60.0F);
    EventSystem::ProcessInput();
  }
};

struct RectCase {
  const char* name;
  Vector2 screen;   // the screen size
  Vector2 size;     // the box in design units, centred
  Vector2 position; // from the centre, design units
  Rect expected;    // screen pixels, y down
};

TEST_F(Pointer, ScreenRectsFollowTheScalerAndAreInThePixelsInputReports) {
  // The wide screen worked through: a height of 1080 keeps the scale at 1, so x is 2400 / 2 - 200
  // - 100 / 2 = 950 and y is 1080 / 2 - 100 / 2 = 490.
  const RectCase cases[] = {
      {"design size", {1920, 1080}, {200, 100}, {0, 0}, {860, 490, 200, 100}},
      {"half size screen", {960, 540}, {200, 100}, {0, 0}, {430, 245, 100, 50}},
      {"above the centre is up the screen", {1920, 1080}, {100, 100}, {0, 300}, {910, 190, 100, 100}},
      // Match height: a wider screen keeps the height's scale and widens the canvas.
      {"wide screen", {2400, 1080}, {100, 100}, {-200, 0}, {950, 490, 100, 100}},
  };
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetScreen(c.screen.x, c.screen.y);
    GameObject* box = AddBox(canvasObject, c.name, c.size, c.position);
    const std::optional<Rect> rect = UiSystem::ScreenRectOf(*box);
    ASSERT_TRUE(rect.has_value());
    EXPECT_NEAR(rect->x, c.expected.x, 0.01F);
    EXPECT_NEAR(rect->y, c.expected.y, 0.01F);
    EXPECT_NEAR(rect->width, c.expected.width, 0.01F);
    EXPECT_NEAR(rect->height, c.expected.height, 0.01F);
    // The drawn entry of the canvas pass agrees with it.
    std::vector<UiGraphicEntry> entries;
    UiSystem::Collect(*canvas, entries);
    bool drawn = false;
    for (const UiGraphicEntry& entry : entries) {
      if (&entry.graphic->gameObject() == box) {
        drawn = true;
        EXPECT_NEAR(entry.screenRect.x, rect->x, 0.01F);
        EXPECT_NEAR(entry.screenRect.y, rect->y, 0.01F);
      }
    }
    EXPECT_TRUE(drawn);
    // Each case adds its own box to the same canvas, so the finished one is hidden to keep it out
    // of the next case's drawing.
    box->SetActive(false);
  }
}

TEST_F(Pointer, ObjectsThatAreNotDrawnHaveNoScreenRect) {
  GameObject* hidden = AddBox(canvasObject, "Hidden", {100, 100});
  hidden->SetActive(false);
  GameObject* underHidden = AddBox(hidden, "UnderHidden", {50, 50});
  GameObject* plain = canvasObject->CreateChild("NoRectTransform");
  GameObject* mask = AddBox(canvasObject, "Mask", {100, 100}, {0, 400});
  mask->AddComponent<Mask>();
  // The mask reaches 50 units to each side of its centre. This box spans 280 to 320 and lies
  // wholly outside, while the next spans 0 to 100 and keeps its left 50.
  GameObject* clipped = AddBox(mask, "OutsideTheMask", {40, 40}, {300, 0});
  GameObject* halfIn = AddBox(mask, "HalfInTheMask", {100, 100}, {50, 0});

  EXPECT_FALSE(UiSystem::ScreenRectOf(*hidden));
  EXPECT_FALSE(UiSystem::ScreenRectOf(*underHidden));
  EXPECT_FALSE(UiSystem::ScreenRectOf(*plain));
  EXPECT_FALSE(UiSystem::ScreenRectOf(*clipped));
  const std::optional<Rect> half = UiSystem::ScreenRectOf(*halfIn);
  ASSERT_TRUE(half);
  EXPECT_NEAR(half->width, 50.0F, 0.01F); // cut at the mask's right edge
  EXPECT_FALSE(UiPointer::CenterOf(*clipped));

  canvas->SetEnabled(false);
  GameObject* shown = AddBox(canvasObject, "Shown", {100, 100});
  EXPECT_FALSE(UiSystem::ScreenRectOf(*shown));
}

TEST_F(Pointer, PressAndReleaseReachTheEventSystemOnlyInTheNextInputPhase) {
  for (const UiPointer::Kind kind : {UiPointer::Kind::Mouse, UiPointer::Kind::Touch}) {
    SCOPED_TRACE(kind == UiPointer::Kind::Mouse ? "mouse" : "touch");
    GameObject* object = AddBox(canvasObject, "Button", {200, 100}, {-500, -200});
    auto* button = object->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    UiPointer pointer(kind);
    const std::optional<Vector2> centre = UiPointer::CenterOf(*object);
    ASSERT_TRUE(centre);
    // 960 - 500 = 460 and, with y pointing down the screen, 540 + 200 = 740.
    EXPECT_NEAR(centre->x, 460.0F, 0.01F);
    EXPECT_NEAR(centre->y, 740.0F, 0.01F);

    pointer.Press(*centre);
    EXPECT_TRUE(pointer.IsDown());
    EXPECT_FALSE(button->IsPressed()) << "nothing happens before the input phase";
    Frame();
    EXPECT_TRUE(button->IsPressed());
    pointer.Release();
    EXPECT_EQ(clicks, 0);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(pointer.IsDown());

    // Pressed on the button, moved off and released elsewhere: no click.
    pointer.Press(*centre);
    Frame();
    // The button spans 360 to 560 in x, so 860 is clear of it.
    pointer.MoveTo(*centre + Vector2{400, 0});
    Frame();
    pointer.Release();
    Frame();
    EXPECT_EQ(clicks, 1);
    // A release with nothing down sends nothing.
    pointer.Release();
    Frame();
    EXPECT_EQ(clicks, 1);
    // The next round puts its button in the same place, and this one's listener refers to a
    // counter that ends with the round, so it must no longer take clicks.
    object->SetActive(false);
  }
}

} // namespace pointer_test
