/*
 * Ties the shared constants to the values they must agree with: direction numbers to the grid's
 * enum, and the half sizes and aspect to the full design size.
 */
#include "game/Hotfix/Miscellaneous/GameDefine.h"

#include "game/Hotfix/GamePlay/SceneConfig/Direction.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The shared direction numbers must stay those of the grid's Direction, which scene maps store.
TEST(GameDefine, DirectionNumbersAreTheGridDirections) {
  const std::vector<std::pair<int32_t, Direction>> cases = {
      {GameDefine::up, Direction::Up},       {GameDefine::upRight, Direction::UpRight},
      {GameDefine::right, Direction::Right}, {GameDefine::downRight, Direction::DownRight},
      {GameDefine::down, Direction::Down},   {GameDefine::downLeft, Direction::DownLeft},
      {GameDefine::left, Direction::Left},   {GameDefine::upLeft, Direction::UpLeft},
  };
  for (const auto& [number, direction] : cases) {
    EXPECT_EQ(number, static_cast<int32_t>(direction));
  }
  // The count is compared with Same, so a direction inserted before it fails here until the count
  // follows.
  EXPECT_EQ(GameDefine::directionCount, static_cast<int32_t>(Direction::Same));
}

TEST(GameDefine, DesignSizeAndAspectAgree) {
  EXPECT_FLOAT_EQ(GameDefine::designAspect, 1.7777778F);
  // Exact equality is meant: the constant has to be the very float this division gives, 16:9 or
  // about 1.7777778.
  EXPECT_EQ(GameDefine::designAspect, static_cast<float>(GameDefine::screenWidth) / GameDefine::screenHeight);
  // Doubling the half catches an odd size, which integer halving would round down.
  EXPECT_EQ(GameDefine::screenHalfWidth * 2, GameDefine::screenWidth);
  EXPECT_EQ(GameDefine::screenHalfHeight * 2, GameDefine::screenHeight);
}

} // namespace
