#include "UiTestScene.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

using namespace Engine;

namespace {

class Layout : public UiTest::UiFixture {};

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& where) {
  EXPECT_NEAR(actual.x, expected.x, 0.05F) << where;
  EXPECT_NEAR(actual.y, expected.y, 0.05F) << where;
  EXPECT_NEAR(actual.width, expected.width, 0.05F) << where;
  EXPECT_NEAR(actual.height, expected.height, 0.05F) << where;
}

} // namespace

TEST(CanvasScalerTest, MatchesWidthOrHeightInLogSteps) {
  CanvasScaler scaler;
  const struct {
    Vector2 screen;
    float match;
    float expected;
  } cases[] = {
      {{1920, 1080}, 1.0F, 1.0F},
      {{3840, 2160}, 0.0F, 2.0F},
      {{2400, 1080}, 1.0F, 1.0F},
      {{2400, 1080}, 0.0F, 1.25F},
      {{1280, 720}, 1.0F, 2.0F / 3.0F},
      {{960, 1080}, 0.5F, std::sqrt(0.5F)},
      {{2400, 1080}, 0.5F, std::sqrt(1.25F)},
  };
  for (const auto& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-4F)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 1.5F;
  EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({640, 480}), 1.5F);
}

TEST_F(Layout, AnchorsAndPivotsPlaceElementsOnScreensOfSeveralSizes) {
  const struct {
    Vector2 screen;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
    Rect expected; // screen pixels, top-left origin
  } cases[] = {
      // Top-left corner, 10 right and 20 down.
      {{1920, 1080}, {0, 1}, {0, 1}, {0, 1}, {200, 100}, {10, -20}, {10, 20, 200, 100}},
      {{3840, 2160}, {0, 1}, {0, 1}, {0, 1}, {200, 100}, {10, -20}, {20, 40, 400, 200}},
      // Stretched over the whole canvas with a 50-unit margin: a wide phone keeps the height.
      {{1920, 1080}, {0, 0}, {1, 1}, {0.5F, 0.5F}, {-100, -100}, {0, 0}, {50, 50, 1820, 980}},
      {{2400, 1080}, {0, 0}, {1, 1}, {0.5F, 0.5F}, {-100, -100}, {0, 0}, {50, 50, 2300, 980}},
      // Centred, shifted by its position.
      {{2400, 1080}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {100, 100}, {30, 40}, {1180, 450, 100, 100}},
      // Bottom-right corner on a small screen (two thirds of the design size).
      {{1280, 720}, {1, 0}, {1, 0}, {1, 0}, {300, 50}, {-10, 10}, {1610 * 2 / 3.0F, 680, 200, 100 / 3.0F}},
      // Stretched along the top edge, pivot at its top.
      {{1920, 1080}, {0, 1}, {1, 1}, {0.5F, 1}, {-40, 80}, {0, -10}, {20, 10, 1880, 80}},
  };
  for (const auto& c : cases) {
    SetScreen(c.screen.x, c.screen.y);
    GameObject* element =
        AddElement(canvasObject, "Element", c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.position);
    Canvas::ForceUpdateCanvases();
    ExpectRect(canvas->ScreenRectOf(*element->GetRectTransform()), c.expected,
               std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
    GameObject::Destroy(element);
    scene->DestroyPending();
  }
}

TEST_F(Layout, NestedElementsFollowTheirParentsRectangle) {
  SetScreen(2400, 1080);
  // A panel of 1000 × 600 centred; inside it a bar stretched across its bottom with 20 margins.
  GameObject* panel =
      AddElement(canvasObject, "Panel", {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {1000, 600});
  GameObject* bar = AddElement(panel, "Bar", {0, 0}, {1, 0}, {0.5F, 0}, {-40, 50}, {0, 20});
  Canvas::ForceUpdateCanvases();
  ExpectRect(canvas->ScreenRectOf(*panel->GetRectTransform()), {700, 240, 1000, 600}, "panel");
  ExpectRect(canvas->ScreenRectOf(*bar->GetRectTransform()), {720, 770, 960, 50}, "bar");
  // Moving the panel carries the bar; scaling it scales the bar about the panel's pivot.
  panel->GetRectTransform()->SetAnchoredPosition({100, 0});
  panel->transform().SetLocalScale({0.5F, 0.5F, 1});
  ExpectRect(canvas->ScreenRectOf(*bar->GetRectTransform()), {1060, 655, 480, 25}, "scaled bar");
  // The drawing and pointer passes place elements the same way, down the tree.
  bar->AddComponent<Image>();
  std::vector<UiGraphicEntry> entries;
  UiSystem::Collect(*canvas, entries);
  ASSERT_EQ(entries.size(), 1U);
  ExpectRect(entries[0].screenRect, {1060, 655, 480, 25}, "collected bar");
  // A turned panel takes the slower, general way, and still bounds its corners.
  panel->transform().SetLocalRotation(90.0F);
  entries.clear();
  UiSystem::Collect(*canvas, entries);
  ExpectRect(entries[0].screenRect, canvas->ScreenRectOf(*bar->GetRectTransform()), "turned bar");
  EXPECT_NEAR(entries[0].screenRect.width, 25.0F, 0.05F);
  panel->transform().SetLocalRotation(0.0F);
  // Screen points map back into the element's own space (pivot at the origin, y up).
  const Vector2 local = canvas->ScreenToLocal(*panel->GetRectTransform(), {1300, 540});
  EXPECT_NEAR(local.x, 0.0F, 0.01F);
  EXPECT_NEAR(local.y, 0.0F, 0.01F);
}
