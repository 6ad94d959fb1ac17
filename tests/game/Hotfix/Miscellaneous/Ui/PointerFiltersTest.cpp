/*
 * Taps overlapping or neighbouring boxes and records which component hears the pointer, to pin
 * down how a raycast filter, a press passer and a click trigger route it. Listeners write to a
 * shared list or a counter, and the expected totals are compared after the whole series of taps.
 * Each series is therefore one story: a tap's result depends on the rectangles or the target set
 * just before it.
 */
#include "game/Hotfix/Miscellaneous/Ui/CanvasRaycastFilter.h"
#include "game/Hotfix/Miscellaneous/Ui/EventPasser.h"
#include "game/Hotfix/Miscellaneous/Ui/MessageEventTrigger.h"
#include "tests/game/Hotfix/Miscellaneous/Ui/WidgetFixture.h"

#include <string>
#include <vector>

namespace {

// Counts the presses its object receives.
class PressCounter : public Engine::Component, public Engine::IPointerDownHandler {
public:
  // Counts presses only, so a tap adds one whatever happens to its release.
  void OnPointerDown(const Engine::PointerEventData&) override { ++presses; }
  int presses = 0;
};

using PointerFilters = WidgetFixture;

// A button below a full-screen cover that has a filter with a hole; taps inside the hole reach
// the cover, others pass through to the button below.
TEST_F(PointerFilters, ACoverTakesPointersOnlyInsideItsListedRectangles) {
  Engine::GameObject* below = AddBox(canvasObject, "Below", {1920, 1080});
  auto* belowClicks = below->AddComponent<MessageEventTrigger>();
  // Same size as the box below and created after it, so it lies on top and would take every tap if
  // it had no filter.
  Engine::GameObject* cover = AddBox(canvasObject, "Cover", {1920, 1080});
  auto* coverClicks = cover->AddComponent<MessageEventTrigger>();
  auto* filter = cover->AddComponent<CanvasRaycastFilter>();
  Engine::GameObject* hole = AddBox(cover, "Hole", {200, 200}, {400, 200});
  // The image would otherwise take the tap itself; it is only here to mark out a rectangle of the
  // cover.
  hole->GetComponent<Engine::Image>()->raycastTarget = false;
  Engine::GameObject* second = AddBox(cover, "Second", {100, 100}, {-500, -300});
  second->GetComponent<Engine::Image>()->raycastTarget = false;
  std::vector<std::string> clicks;
  belowClicks->OnClick.AddListener([&] { clicks.emplace_back("below"); });
  coverClicks->OnClick.AddListener([&] { clicks.emplace_back("cover"); });
  loop->StepOneFrame();

  const Engine::Vector2 inHole = DrawnCentre(hole);
  const Engine::Vector2 outside{100, 100};
  Tap(inHole); // no rectangle listed yet: nothing passes the filter
  filter->AddRectTransform(hole);
  filter->AddRectTransform(hole); // a duplicate is ignored
  filter->AddRectTransform(nullptr);
  EXPECT_EQ(filter->RectCount(), 1U);
  Tap(inHole);
  Tap(outside);
  // Both rectangles are listed now, so a tap in either one reaches the cover.
  filter->AddRectTransform(second);
  Tap(DrawnCentre(second));
  filter->RemoveRectTransform(hole);
  Tap(inHole);
  filter->ClearRectTransform();
  Tap(DrawnCentre(second));
  // In order: nothing listed, inside the hole, outside it, inside the second, inside the removed
  // hole, and inside the second after clearing.
  EXPECT_EQ(clicks, (std::vector<std::string>{"below", "cover", "below", "cover", "below", "below"}));
}

TEST_F(PointerFilters, APasserHandsEveryPressToItsTarget) {
  Engine::GameObject* target = AddBox(canvasObject, "Target", {200, 200}, {-400, 0});
  auto* targetPresses = target->AddComponent<PressCounter>();
  Engine::GameObject* passerObject = AddBox(canvasObject, "Passer", {200, 200}, {400, 0});
  auto* passer = passerObject->AddComponent<EventPasser>();
  // A counter beside the passer shows whether its own object still hears the presses it hands on.
  auto* passerPresses = passerObject->AddComponent<PressCounter>();
  loop->StepOneFrame();
  Tap(DrawnCentre(passerObject)); // no target yet: nothing passes
  passer->target = target;
  Tap(DrawnCentre(passerObject));
  Tap(DrawnCentre(passerObject));
  passer->target = passerObject; // never to itself
  Tap(DrawnCentre(passerObject));
  // Of four taps only the second and third had another object as target. The passer's object
  // counts all four, once each, so handing on takes nothing from it and naming itself as target
  // adds nothing.
  EXPECT_EQ(targetPresses->presses, 2);
  EXPECT_EQ(passerPresses->presses, 4);
}

TEST_F(PointerFilters, ATriggerRaisesOnlyForAPressAndReleaseOverItself) {
  Engine::GameObject* object = AddBox(canvasObject, "Trigger", {200, 200});
  auto* trigger = object->AddComponent<MessageEventTrigger>();
  int clicks = 0;
  trigger->OnClick.AddListener([&] { ++clicks; });
  loop->StepOneFrame();
  const Engine::Vector2 at = DrawnCentre(object);
  Tap(at);
  Press(at);
  // The box reaches 100 units to each side of its centre, so 600 to the right is well clear of it.
  Release({at.x + 600, at.y}); // released elsewhere
  Press({at.x + 600, at.y});
  Release(at); // pressed elsewhere
  EXPECT_EQ(clicks, 1);
}

} // namespace
