/*
 * Tests how the camera follows a target, is held inside the map and answers whether a point is in
 * view. Each case places the target, steps the main loop and reads the camera's position or the
 * controller's corners. The order within a frame matters: the camera moves in the late step, while
 * the corners are refreshed in the frame step, so they lag behind a move until the next frame. The
 * map size must be set before the clamped cases, since the limits come from it and from half the
 * view.
 */
#include "game/Hotfix/Miscellaneous/Camera/CameraController.h"

#include "engine/loop/MainLoop.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace {

// A scene camera with its controller and a target object standing in for the hero's model.
struct CameraFixture : ::testing::Test {
  // Members are initialised in the order they are declared, so the loop has to come first: its
  // scene creates the objects below.
  Engine::MainLoop loop;
  Engine::GameObject* cameraObject = loop.GetScene().CreateGameObject("SceneCamera");
  Engine::Camera* camera = cameraObject->AddComponent<Engine::Camera>();
  CameraController* controller = cameraObject->AddComponent<CameraController>();
  Engine::GameObject* target = loop.GetScene().CreateGameObject("HeroModel");

  void SetUp() override {
    // The depth of -10 differs from the target's 0, so a camera that copied the target's z would
    // be noticed.
    cameraObject->transform().SetPosition({0.0F, 0.0F, -10.0F});
    controller->SetTarget(target);
  }
};

TEST_F(CameraFixture, FollowsTheTargetAndStopsAtTheMapEdges) {
  // The small negative third argument widens the map: 100 × (1 + 0.001) = 100.1 across and 60 ×
  // 1.001 = 60.06 up. With half a view of 9.6 by 5.4, the camera's centre may go from (9.6, 5.4)
  // to (90.5, 54.66).
  controller->SetMaxPosition({100.0F, 60.0F}, {1.0F, 1.0F}, {-0.001F, -0.001F});
  const Engine::Vector2 half = controller->HalfExtents();
  ASSERT_NEAR(half.x, 9.6F, 1e-4F);
  ASSERT_NEAR(half.y, 5.4F, 1e-4F);
  EXPECT_NEAR(controller->MaxMapPosition().x, 100.1F, 1e-3F);

  struct Case {
    Engine::Vector3 target;
    Engine::Vector2 expected;
  };
  const Case cases[] = {
      {{0.5F, 0.5F, 0.0F}, {9.6F, 5.4F}},      // bottom-left cell: half a view from both edges
      {{50.0F, 30.0F, 0.0F}, {50.0F, 30.0F}},  // inside: on the target
      {{99.5F, 59.5F, 0.0F}, {90.5F, 54.66F}}, // top-right: the far edges of the map
      {{3.0F, 40.0F, 0.0F}, {9.6F, 40.0F}},    // only x clamped
  };
  for (const Case& c : cases) {
    target->transform().SetPosition(c.target);
    // One step is enough here, because the camera catches up in the late step of the same frame.
    loop.StepOneFrame();
    const Engine::Vector3 position = cameraObject->transform().Position();
    EXPECT_NEAR(position.x, c.expected.x, 1e-3F) << c.target.x << "," << c.target.y;
    EXPECT_NEAR(position.y, c.expected.y, 1e-3F) << c.target.x << "," << c.target.y;
    EXPECT_FLOAT_EQ(position.z, -10.0F) << "the camera keeps its own depth";
  }
}

TEST_F(CameraFixture, WithoutClampingTheCameraSitsOnTheTarget) {
  controller->SetMaxPosition({100.0F, 60.0F}, {1.0F, 1.0F}, {-0.001F, -0.001F});
  // The target is the same as in the first clamped case, where the camera stopped at (9.6, 5.4);
  // with clamping off it goes to (0.5, 0.5).
  controller->SetClampActive(false);
  target->transform().SetPosition({0.5F, 0.5F, 0.0F});
  loop.StepOneFrame();
  EXPECT_FLOAT_EQ(cameraObject->transform().Position().x, 0.5F);
  EXPECT_FLOAT_EQ(cameraObject->transform().Position().y, 0.5F);
}

TEST_F(CameraFixture, AMapSmallerThanTheViewPinsEachAxis) {
  // The limits cross because the map is narrower than the view: the upper ones are 10 - 9.6 = 0.4
  // and 8 - 5.4 = 2.6. The lower limit is tested first, so which one wins depends on where the
  // target stands.
  controller->SetMaxPosition({10.0F, 8.0F}, {1.0F, 1.0F}, {0.0F, 0.0F});
  // minPosition (9.6, 5.4) exceeds maxPosition (0.4, 2.6).
  target->transform().SetPosition({1.0F, 1.0F, 0.0F});
  loop.StepOneFrame();
  EXPECT_NEAR(cameraObject->transform().Position().x, 9.6F, 1e-4F) << "below min: pinned to min";
  EXPECT_NEAR(cameraObject->transform().Position().y, 5.4F, 1e-4F);
  // Both values are just past the lower limits (9.7 over 9.6, 7 over 5.4), so the upper limits
  // apply and the camera jumps back to them.
  target->transform().SetPosition({9.7F, 7.0F, 0.0F});
  loop.StepOneFrame();
  EXPECT_NEAR(cameraObject->transform().Position().x, 0.4F, 1e-4F) << "not below min: pinned to max";
  EXPECT_NEAR(cameraObject->transform().Position().y, 2.6F, 1e-4F);
}

TEST_F(CameraFixture, ViewTestIncludesTheEdgesAndUsesThePreviousFramesPosition) {
  controller->SetMaxPosition({100.0F, 60.0F}, {1.0F, 1.0F}, {-0.001F, -0.001F});
  target->transform().SetPosition({50.0F, 30.0F, 0.0F});
  loop.StepOneFrame(); // the camera moves in the late step
  loop.StepOneFrame(); // the corners follow in the next frame step
  // With the camera at (50, 30) the view spans 40.4 to 59.6 across and 24.6 to 35.4 up. The
  // corners are read from the controller and reused below, so the edge cases hit the exact floats
  // and not rounded ones.
  const Engine::Vector3 bottomLeft = controller->BottomLeftCorner();
  const Engine::Vector3 topRight = controller->TopRightCorner();
  EXPECT_NEAR(bottomLeft.x, 40.4F, 1e-3F);
  EXPECT_NEAR(topRight.y, 35.4F, 1e-3F);

  struct Case {
    Engine::Vector3 position;
    bool inView;
  };
  const Case cases[] = {
      {{bottomLeft.x, bottomLeft.y, 5.0F}, true}, // exactly on a corner; z ignored
      {{topRight.x, 30.0F, 0.0F}, true},          // exactly on the right edge
      {{topRight.x + 0.01F, 30.0F, 0.0F}, false},
      {{50.0F, bottomLeft.y - 0.01F, 0.0F}, false},
      {{50.0F, 30.0F, 0.0F}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(controller->IsInView(c.position), c.inView) << c.position.x << "," << c.position.y;
  }

  // The target jumps: until the next frame step the view is still the old one.
  target->transform().SetPosition({80.0F, 30.0F, 0.0F});
  // This moves the camera at once but leaves the corners alone, so 80 still lies outside the old
  // right edge of 59.6.
  controller->SnapToTarget();
  EXPECT_TRUE(controller->IsInView({50.0F, 30.0F, 0.0F}));
  EXPECT_FALSE(controller->IsInView({80.0F, 30.0F, 0.0F}));
  // A single step now suffices, since the camera has already moved; the view becomes 70.4 to 89.6
  // across.
  loop.StepOneFrame();
  EXPECT_TRUE(controller->IsInView({80.0F, 30.0F, 0.0F}));
}

TEST_F(CameraFixture, WithoutATargetTheCameraStaysAndTheControllerIsTheInstance) {
  EXPECT_EQ(CameraController::Instance(), controller);
  // The target is cleared through the field because SetTarget ignores null and would keep the old
  // one.
  controller->targetObject.Reset();
  controller->SetTarget(nullptr); // ignored
  cameraObject->transform().SetPosition({3.0F, 4.0F, -10.0F});
  loop.StepOneFrame();
  EXPECT_FLOAT_EQ(cameraObject->transform().Position().x, 3.0F);
  EXPECT_FLOAT_EQ(cameraObject->transform().Position().y, 4.0F);
}

} // namespace
