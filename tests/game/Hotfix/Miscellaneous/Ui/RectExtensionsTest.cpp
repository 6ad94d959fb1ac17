/*
 * Applies each anchor and pivot preset to a rectangle and compares the result with a table of
 * expected corners or points. Only a bare scene is needed, with no frame loop, because the setters
 * take effect at once.
 */
#include "game/Hotfix/Miscellaneous/Ui/RectExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace {

// The expected lower-left and upper-right anchors as fractions of the parent. They are equal for a
// preset that pins to a point and differ along an axis that stretches.
struct AnchorCase {
  AnchorPresets preset;
  Engine::Vector2 min;
  Engine::Vector2 max;
};

TEST(RectExtensions, EveryAnchorPresetGivesItsCornersAndTheOffsetBecomesThePosition) {
  const AnchorCase cases[] = {
      {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
      {AnchorPresets::TopCenter, {0.5F, 1}, {0.5F, 1}},
      {AnchorPresets::TopRight, {1, 1}, {1, 1}},
      {AnchorPresets::MiddleLeft, {0, 0.5F}, {0, 0.5F}},
      {AnchorPresets::MiddleCenter, {0.5F, 0.5F}, {0.5F, 0.5F}},
      {AnchorPresets::MiddleRight, {1, 0.5F}, {1, 0.5F}},
      {AnchorPresets::BottomLeft, {0, 0}, {0, 0}},
      {AnchorPresets::BottonCenter, {0.5F, 0}, {0.5F, 0}},
      {AnchorPresets::BottomRight, {1, 0}, {1, 0}},
      {AnchorPresets::BottomStretch, {0.2F, 0.3F}, {0.7F, 0.8F}}, // left as they were
      {AnchorPresets::VerticalStretchLeft, {0, 0}, {0, 1}},
      {AnchorPresets::VerticalStretchRight, {1, 0}, {1, 1}},
      {AnchorPresets::VerticalStretchCenter, {0.5F, 0}, {0.5F, 1}},
      {AnchorPresets::HorizontalStretchTop, {0, 1}, {1, 1}},
      {AnchorPresets::HorizontalStretchMiddle, {0, 0.5F}, {1, 0.5F}},
      {AnchorPresets::HorizontalStretchBottom, {0, 0}, {1, 0}},
      {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
  };
  Engine::Scene scene("Rects");
  for (const AnchorCase& c : cases) {
    // A new rectangle for each case, so nothing set by one preset can carry over into the next.
    Engine::RectTransform& rect = scene.CreateGameObject("Rect")->AddRectTransform();
    // Starting anchors that no writing preset produces, so a preset that leaves them alone can be
    // told from one that sets them. BottomStretch is expected to keep exactly these values.
    rect.SetAnchorMin({0.2F, 0.3F});
    rect.SetAnchorMax({0.7F, 0.8F});
    RectExtensions::SetAnchor(rect, c.preset, 12, -34);
    // As a number the preset can be printed in a failure message.
    const int preset = static_cast<int>(c.preset);
    EXPECT_EQ(rect.AnchorMin(), c.min) << "preset " << preset;
    EXPECT_EQ(rect.AnchorMax(), c.max) << "preset " << preset;
    // Checked for every preset, including the one that leaves the anchors as they were.
    EXPECT_EQ(rect.AnchoredPosition(), (Engine::Vector2{12, -34})) << "preset " << preset;
  }
}

TEST(RectExtensions, EveryPivotPresetGivesItsPoint) {
  const std::pair<PivotPresets, Engine::Vector2> cases[] = {
      {PivotPresets::TopLeft, {0, 1}},
      {PivotPresets::TopCenter, {0.5F, 1}},
      {PivotPresets::TopRight, {1, 1}},
      {PivotPresets::MiddleLeft, {0, 0.5F}},
      {PivotPresets::MiddleCenter, {0.5F, 0.5F}},
      {PivotPresets::MiddleRight, {1, 0.5F}},
      {PivotPresets::BottomLeft, {0, 0}},
      {PivotPresets::BottomCenter, {0.5F, 0}},
      {PivotPresets::BottomRight, {1, 0}},
  };
  Engine::Scene scene("Pivots");
  // One rectangle serves all cases, since each preset overwrites the whole pivot; neighbouring
  // rows differ, so a preset that did nothing would show the previous point.
  Engine::RectTransform& rect = scene.CreateGameObject("Rect")->AddRectTransform();
  for (const auto& [preset, pivot] : cases) {
    RectExtensions::SetPivot(rect, preset);
    EXPECT_EQ(rect.Pivot(), pivot) << "preset " << static_cast<int>(preset);
  }
}

} // namespace
