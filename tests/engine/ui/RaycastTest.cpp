#include "UiTestScene.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiSystem.h"

using namespace Engine;

namespace {

class Raycast : public UiTest::UiFixture {
protected:
  std::string TopName(Vector2 point) {
    const auto hits = UiSystem::RaycastAll(point);
    return hits.empty() ? std::string("(none)") : hits.front().gameObject->Name();
  }
};

// Lets hits through only on the left half of the screen.
class LeftHalfFilter : public Component, public IRaycastFilter {
public:
  bool IsRaycastLocationValid(Vector2 screenPoint) const override { return screenPoint.x < 960.0F; }
};

} // namespace

TEST_F(Raycast, TheTopmostDrawnTargetIsHitFirst) {
  // Two overlapping boxes on the canvas: the later sibling draws on top.
  AddBox(canvasObject, "Back", {400, 400});
  AddBox(canvasObject, "Front", {200, 200});
  // A second canvas with a higher sorting order made before a third with a lower one.
  GameObject* high = scene->CreateGameObject("High");
  high->AddComponent<Canvas>()->sortingOrder = 20;
  AddBox(high, "HighBox", {100, 100}, {300, 0});
  GameObject* low = scene->CreateGameObject("Low");
  low->AddComponent<Canvas>()->sortingOrder = 10;
  AddBox(low, "LowBox", {100, 100}, {300, 0});
  // A label over the front box takes no hits.
  GameObject* label = AddElement(canvasObject, "Label", {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {200, 200});
  label->AddComponent<Text>()->SetText("标签");

  const struct {
    Vector2 point;
    const char* expected;
  } cases[] = {
      {{960, 540}, "Front"},    // the label lets it through
      {{800, 540}, "Back"},     // outside the front box
      {{1260, 540}, "HighBox"}, // higher sorting order wins over the later canvas
      {{100, 100}, "(none)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TopName(c.point), c.expected) << c.point.x << "," << c.point.y;
  }
  EXPECT_EQ(UiSystem::RaycastAll({960, 540}).size(), 2U);
  EXPECT_TRUE(UiSystem::IsOverInterface({960, 540}));
  EXPECT_FALSE(UiSystem::IsOverInterface({100, 100}));
}

TEST_F(Raycast, HiddenOffTargetFilteredAndMaskedElementsAreNotHit) {
  GameObject* hidden = AddBox(canvasObject, "Hidden", {100, 100}, {-600, 0});
  hidden->SetActive(false);
  GameObject* noTarget = AddBox(canvasObject, "NoTarget", {100, 100}, {-300, 0});
  noTarget->GetComponent<Image>()->raycastTarget = false;
  // A filtered parent with a child on each half of the screen.
  GameObject* filtered = AddElement(canvasObject, "Filtered", {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0});
  filtered->AddComponent<LeftHalfFilter>();
  AddBox(filtered, "LeftChild", {100, 100}, {-100, 300});
  AddBox(filtered, "RightChild", {100, 100}, {100, 300});
  // A 100 × 100 mask whose child sticks out to the right.
  GameObject* mask = AddBox(canvasObject, "Mask", {100, 100}, {500, 0});
  mask->AddComponent<Mask>();
  mask->GetComponent<Image>()->raycastTarget = false;
  AddBox(mask, "Inner", {300, 100}, {100, 0});

  const struct {
    Vector2 point;
    const char* expected;
  } cases[] = {
      {{360, 540}, "(none)"},    // hidden
      {{660, 540}, "(none)"},    // not a raycast target
      {{860, 240}, "LeftChild"}, // the filter lets the left half through
      {{1060, 240}, "(none)"},   // and refuses the right half
      {{1470, 540}, "Inner"},    // inside the mask
      {{1560, 540}, "(none)"},   // the inner box goes on, but the mask cuts it off
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TopName(c.point), c.expected) << c.point.x << "," << c.point.y;
  }
}
