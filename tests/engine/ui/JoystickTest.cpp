#include "engine/ui/Joystick.h"

#include "UiTestScene.h"

using namespace Engine;

namespace {

class JoystickInput : public UiTest::UiFixture {};

} // namespace

TEST_F(JoystickInput, PointsFromItsCentreTowardsThePointerAtMostOneLong) {
  // A 200 × 200 stick centred at (400, 700) on the screen, with a knob.
  GameObject* base = AddBox(canvasObject, "Stick", {200, 200}, {-560, -160});
  GameObject* knob = AddBox(base, "Knob", {60, 60});
  auto* stick = base->AddComponent<Joystick>();
  stick->handle = knob;
  stick->deadZone = 0.1F;
  const struct {
    Vector2 pointer;
    Vector2 expected; // y up
  } cases[] = {
      {{460, 700}, {0.6F, 0.0F}},   {{400, 640}, {0.0F, 0.6F}},
      {{460, 760}, {0.6F, -0.6F}},  {{405, 700}, {0.0F, 0.0F}}, // inside the dead zone
      {{330, 770}, {-0.7F, -0.7F}},
  };
  for (const auto& c : cases) {
    Mouse(c.pointer, true);
    EXPECT_NEAR(stick->Direction().x, c.expected.x, 1e-3F) << c.pointer.x << "," << c.pointer.y;
    EXPECT_NEAR(stick->Direction().y, c.expected.y, 1e-3F) << c.pointer.x << "," << c.pointer.y;
    Mouse(c.pointer, false, true);
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
  }
  // Dragging turns it; the knob follows within its range; letting go recentres it.
  Mouse({400, 700}, true);
  Mouse({400, 760});
  Mouse({340, 700});
  EXPECT_NEAR(stick->Direction().x, -0.6F, 1e-3F);
  EXPECT_NEAR(knob->GetRectTransform()->AnchoredPosition().x, -60.0F, 1e-3F);
  Mouse({100, 700}); // dragged beyond the rim: length one, the knob stays on the rim
  EXPECT_NEAR(stick->Direction().x, -1.0F, 1e-3F);
  EXPECT_NEAR(knob->GetRectTransform()->AnchoredPosition().x, -100.0F, 1e-3F);
  Mouse({100, 700}, false, true);
  EXPECT_EQ(knob->GetRectTransform()->AnchoredPosition(), (Vector2{0, 0}));
  EXPECT_FALSE(stick->IsHeld());

  // A small move that is not yet a drag still turns it on the next frame.
  stick->deadZone = 0.0F;
  Mouse({400, 700}, true);
  Mouse({406, 702});
  EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
  scene->BeginFrame();
  scene->RunStart();
  scene->RunUpdate();
  EXPECT_NEAR(stick->Direction().x, 0.06F, 1e-3F);
  EXPECT_NEAR(stick->Direction().y, -0.02F, 1e-3F);
}

TEST_F(JoystickInput, AFloatingStickPutsItsBaseUnderThePressAndBackWhenLetGo) {
  // A touch area over the left half of the screen, its base ring resting near the lower left.
  GameObject* area = AddElement(canvasObject, "Area", {0, 0}, {0.5F, 1}, {0.5F, 0.5F}, {0, 0});
  area->AddComponent<Image>()->color = Color::Clear();
  GameObject* ring = AddElement(area, "Ring", {0, 0}, {0, 0}, {0.5F, 0.5F}, {200, 200}, {250, 250});
  GameObject* knob = AddBox(ring, "Knob", {60, 60});
  auto* stick = area->AddComponent<Joystick>();
  stick->joystickType = Joystick::JoystickType::Floating;
  stick->background = ring;
  stick->handle = knob;
  // Pressing at (600, 300) moves the ring there: the stick reads zero until the thumb moves.
  Mouse({600, 300}, true);
  EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
  const Rect ringOnScreen = canvas->ScreenRectOf(*ring->GetRectTransform());
  EXPECT_NEAR(ringOnScreen.x + ringOnScreen.width / 2, 600.0F, 0.01F);
  EXPECT_NEAR(ringOnScreen.y + ringOnScreen.height / 2, 300.0F, 0.01F);
  Mouse({600, 220});
  EXPECT_NEAR(stick->Direction().y, 0.8F, 1e-3F);
  EXPECT_NEAR(stick->Direction().x, 0.0F, 1e-3F);
  Mouse({600, 220}, false, true);
  EXPECT_EQ(ring->GetRectTransform()->AnchoredPosition(), (Vector2{250, 250}));
  EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
}
