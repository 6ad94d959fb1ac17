/*
 * Pins down the grid arithmetic of MapTools: cell to world position, distances, and directions
 * taken from two positions or from a plain number. Directions count clockwise in eight steps from
 * Up = 0, with Same = 8 for no direction. Random numbers come from a replaceable generator that
 * outlives a single test, so the test that installs one also takes it out again.
 */
#include "game/Hotfix/GamePlay/SceneConfig/MapTools.h"

#include <gtest/gtest.h>

TEST(MapTools, WorldPositionIsTheCellCentreAtCharacterDepth) {
  EXPECT_EQ(MapTools::CalculateWorldPosition(3, -2), (Engine::Vector3{3.5F, -1.5F, 0.0F}));
  EXPECT_EQ(MapTools::CalculateWorldPosition(Vector2Int{0, 0}), (Engine::Vector3{0.5F, 0.5F, 0.0F}));
}

TEST(MapTools, DistancesAreChebyshev) {
  // The larger of the two axis distances counts: |4 - 1| = 3 against |-1 - 1| = 2.
  EXPECT_EQ(MapTools::CalculateDistance({1, 1}, {4, -1}), 3);
  EXPECT_EQ(MapTools::CalculateDistance({1, 1}, {2, 2}), 1);
  EXPECT_EQ(MapTools::CalculateGridDistance({1, 1}, {4, -1}), (Vector2Int{3, 2}));
}

TEST(MapTools, LookAtDirectionFollowsTheSignsOfTheDifference) {
  struct Case {
    Vector2Int end;
    Direction expected;
  };
  // Only the signs matter, not the angle: (6, 9) is 1 to the right and 4 up, and still UpRight.
  const Case cases[] = {
      {{6, 9}, Direction::UpRight}, {{6, 5}, Direction::Right},    {{9, 1}, Direction::DownRight},
      {{5, 6}, Direction::Up},      {{5, 4}, Direction::Down},     {{4, 6}, Direction::UpLeft},
      {{0, 5}, Direction::Left},    {{4, 4}, Direction::DownLeft},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapTools::GetLookAtDirection({5, 5}, c.end), c.expected) << c.end.x << "," << c.end.y;
    EXPECT_EQ(MapTools::GetLookAtDirection(Direction::Left, {5, 5}, c.end), c.expected);
  }
  EXPECT_EQ(MapTools::GetLookAtDirection({5, 5}, {5, 5}), Direction::Same);
  // With no difference to go by, this overload keeps the direction passed in instead of answering
  // Same.
  EXPECT_EQ(MapTools::GetLookAtDirection(Direction::DownLeft, {5, 5}, {5, 5}), Direction::DownLeft);
}

TEST(MapTools, ClampValidateAndInverse) {
  struct Case {
    int32_t value;
    Direction clamped, validated;
  };
  // The two differ only below zero: clamping turns -1 into 0, Up, while validating wraps it to 7,
  // UpLeft. Above 7 both wrap, 14 to 6, Left.
  const Case cases[] = {
      {-1, Direction::Up, Direction::UpLeft}, {-8, Direction::Up, Direction::Up},
      {0, Direction::Up, Direction::Up},      {7, Direction::UpLeft, Direction::UpLeft},
      {8, Direction::Up, Direction::Up},      {9, Direction::UpRight, Direction::UpRight},
      {14, Direction::Left, Direction::Left},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapTools::ClampDirection(c.value), c.clamped) << c.value;
    EXPECT_EQ(MapTools::ValidateDirection(c.value), c.validated) << c.value;
  }
  EXPECT_EQ(MapTools::GetInverseDirection(Direction::UpRight), Direction::DownLeft);
  EXPECT_EQ(MapTools::GetInverseDirection(Direction::Left), Direction::Right);
  // Same is 8, and half a turn gives (8 + 4) % 8 = 4, Down.
  EXPECT_EQ(MapTools::GetInverseDirection(Direction::Same), Direction::Down);
}

TEST(MapTools, RandomRangeGoesThroughTheGameGenerator) {
  // Returns the last allowed value, 9 - 1 = 8. For the empty range (4, 4) it would return 3, so a
  // result of 4 shows that it was not asked.
  MapTools::SetRandomRange([](int32_t min, int32_t maxExclusive) { return maxExclusive - 1 + 0 * min; });
  EXPECT_EQ(MapTools::RandomRange(2, 9), 8);
  EXPECT_EQ(MapTools::RandomRange(4, 4), 4); // an empty range never asks the generator
  MapTools::SetRandomRange(nullptr);
  for (int i = 0; i < 100; ++i) {
    int32_t value = MapTools::RandomRange(-3, 2);
    ASSERT_TRUE(value >= -3 && value < 2);
  }
}
