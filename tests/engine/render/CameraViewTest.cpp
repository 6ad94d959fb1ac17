/*
 * Pins down how CameraView maps between world units, screen pixels and viewport fractions. Each
 * test sets plain fields on a view and reads the conversions back, first against fixed numbers at
 * the default size, then as round trips over differing sizes and viewports, and last at the exact
 * borders of the visible area.
 */
#include "engine/render/CameraView.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::CameraView;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

TEST(CameraView, DesignSizeShowsOneHundredPixelsPerUnitCentredOnThePosition) {
  CameraView view;
  view.position = {10.0F, 4.0F};
  // The default view is 1080 pixels high and spans 2 * 5.4 units, giving 1080 / 10.8 = 100; half
  // the width is then 960 / 100 = 9.6 units.
  EXPECT_FLOAT_EQ(view.PixelsPerUnit(), 100.0F);
  EXPECT_FLOAT_EQ(view.HalfExtents().x, 9.6F);
  EXPECT_FLOAT_EQ(view.HalfExtents().y, 5.4F);
  const Vector3 centre = view.WorldToScreen({10.0F, 4.0F, 3.0F});
  EXPECT_FLOAT_EQ(centre.x, 960.0F);
  EXPECT_FLOAT_EQ(centre.y, 540.0F);
  EXPECT_FLOAT_EQ(centre.z, 3.0F);
  // One unit up in the world is 100 pixels up the screen (screen y grows downward).
  const Vector3 up = view.WorldToScreen({11.0F, 5.0F, 0.0F});
  EXPECT_FLOAT_EQ(up.x, 1060.0F);
  EXPECT_FLOAT_EQ(up.y, 440.0F);
  const Rect world = view.WorldRect();
  // The rectangle starts at its lowest world corner: 10 - 9.6 = 0.4 and 4 - 5.4 = -1.4.
  EXPECT_NEAR(world.x, 0.4F, 1e-5F);
  EXPECT_NEAR(world.y, -1.4F, 1e-5F);
}

TEST(CameraView, WorldAndScreenRoundTripForSeveralViews) {
  struct Case {
    Vector2 position;
    float orthographicSize;
    Rect viewport;
    int width;
    int height;
  };
  const std::vector<Case> cases = {
      {{0, 0}, 5.4F, {0, 0, 1, 1}, 1920, 1080},
      {{37.5F, -12.25F}, 5.4F, {0, 0, 1, 1}, 1920, 1080},
      {{3, 3}, 2.0F, {0.25F, 0.5F, 0.5F, 0.5F}, 1920, 1080},
      {{-8, 100}, 7.0F, {0, 0, 1, 1}, 160, 120},
  };
  // Points such as (-100, 250) lie far outside these views, so the round trip holds only if
  // neither conversion clamps to the screen.
  const std::vector<Vector3> points = {{0, 0, 0}, {1.5F, -2.25F, 0}, {37.5F, -12.25F, 0}, {-100, 250, 0}};
  for (const Case& c : cases) {
    CameraView view;
    view.position = c.position;
    view.orthographicSize = c.orthographicSize;
    view.viewport = c.viewport;
    view.screenWidth = c.width;
    view.screenHeight = c.height;
    for (const Vector3& p : points) {
      const Vector3 screen = view.WorldToScreen(p);
      const Vector3 back = view.ScreenToWorld(screen.XY());
      EXPECT_NEAR(back.x, p.x, 1e-3F);
      EXPECT_NEAR(back.y, p.y, 1e-3F);
    }
    // The view-port's centre on screen is the camera's position in the world.
    const Vector3 centre = view.ScreenToWorld(view.ViewportPixels().Center());
    EXPECT_NEAR(centre.x, c.position.x, 1e-4F);
    EXPECT_NEAR(centre.y, c.position.y, 1e-4F);
  }
}

TEST(CameraView, ViewTestIncludesTheEdgesAndIgnoresDepth) {
  CameraView view;
  view.position = {9.6F, 5.4F}; // the view spans 0 … 19.2 by 0 … 10.8
  struct Case {
    Vector3 point;
    bool inView;
  };
  // All four corners count as inside, whatever their depth, while 0.01 unit beyond a side, one
  // pixel at this scale, is outside.
  const std::vector<Case> cases = {
      {{9.6F, 5.4F, 0.0F}, true},    {{0.0F, 0.0F, 0.0F}, true},    {{19.2F, 10.8F, 0.0F}, true},
      {{0.0F, 10.8F, -10.0F}, true}, {{19.2F, 0.0F, 99.0F}, true},  {{-0.01F, 5.0F, 0.0F}, false},
      {{19.21F, 5.0F, 0.0F}, false}, {{5.0F, 10.81F, 0.0F}, false}, {{5.0F, -0.01F, 0.0F}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(view.IsInView(c.point), c.inView) << c.point.x << ", " << c.point.y;
  }
  // Viewport corners through ViewportToWorld are the view's corners.
  const Vector3 bottomLeft = view.ViewportToWorld({0, 0});
  const Vector3 topRight = view.ViewportToWorld({1, 1});
  // Viewport y grows upward, unlike screen y, so (0, 0) is the bottom left.
  EXPECT_NEAR(bottomLeft.x, 0.0F, 1e-4F);
  EXPECT_NEAR(bottomLeft.y, 0.0F, 1e-4F);
  EXPECT_NEAR(topRight.x, 19.2F, 1e-4F);
  EXPECT_NEAR(topRight.y, 10.8F, 1e-4F);
}
