#include "game/Hotfix/GameUi/BattleUi/View/StickDirection.h"

#include <cmath>

namespace {
int StickLeanStep(float value) {
  return value > StickThreshold ? 1 : (value < -StickThreshold ? -1 : 0);
}
} // namespace

std::optional<Direction> StickDirection(Engine::Vector2 lean) {
  if (std::fabs(lean.x) <= StickThreshold && std::fabs(lean.y) <= StickThreshold) {
    return std::nullopt;
  }
  // [x step + 1][y step + 1]; the middle cell cannot be reached past the rest test above.
  static constexpr Direction table[3][3] = {
      {Direction::DownLeft, Direction::Left, Direction::UpLeft},
      {Direction::Down, Direction::Same, Direction::Up},
      {Direction::DownRight, Direction::Right, Direction::UpRight},
  };
  return table[StickLeanStep(lean.x) + 1][StickLeanStep(lean.y) + 1];
}
