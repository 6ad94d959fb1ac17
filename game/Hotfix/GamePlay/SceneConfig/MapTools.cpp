/*
 * Turns grid cells into world positions and works out distances, directions and random integers.
 * Nothing is remembered between calls except one replaceable random source, which SetRandomRange
 * swaps and RandomRange consults. Direction values double as indices into one step table, so the
 * table's order and the arithmetic on directions must agree.
 */
#include "game/Hotfix/GamePlay/SceneConfig/MapTools.h"

#include "engine/core/Random.h"

#include <cstdlib>

namespace {

// Indexed by the Direction value, clockwise from straight up, so opposite steps lie four apart;
// the last entry stands still.
constexpr Vector2Int kSteps[9] = {{0, 1},   {1, 1},  {1, 0},  {1, -1}, {0, -1},
                                  {-1, -1}, {-1, 0}, {-1, 1}, {0, 0}};

MapTools::RandomRangeFunc& RandomFunc() {
  static MapTools::RandomRangeFunc func;
  return func;
}

} // namespace

Engine::Vector3 MapTools::CalculateWorldPosition(int32_t x, int32_t y) {
  return {static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F, CharacterOffsetZ};
}

Engine::Vector3 MapTools::CalculateWorldPosition(Vector2Int gridPosition) {
  return CalculateWorldPosition(gridPosition.x, gridPosition.y);
}

int32_t MapTools::CalculateDistance(Vector2Int start, Vector2Int end) {
  Vector2Int d = CalculateGridDistance(start, end);
  return d.x > d.y ? d.x : d.y;
}

Vector2Int MapTools::CalculateGridDistance(Vector2Int start, Vector2Int end) {
  return {std::abs(end.x - start.x), std::abs(end.y - start.y)};
}

Direction MapTools::GetLookAtDirection(Vector2Int start, Vector2Int end) {
  return GetLookAtDirection(Direction::Same, start, end);
}

Direction MapTools::GetLookAtDirection(Direction startDirection, Vector2Int start, Vector2Int end) {
  if (end.x > start.x) {
    return end.y > start.y ? Direction::UpRight
                           : (end.y == start.y ? Direction::Right : Direction::DownRight);
  }
  if (end.x < start.x) {
    return end.y > start.y ? Direction::UpLeft : (end.y == start.y ? Direction::Left : Direction::DownLeft);
  }
  return end.y > start.y ? Direction::Up : (end.y == start.y ? startDirection : Direction::Down);
}

// The sign test is needed because the mask alone would not give Up for negative values: -1 & 7 is
// 7.
Direction MapTools::ClampDirection(int32_t direction) {
  return direction < 0 ? Direction::Up : ValidateDirection(direction);
}

Direction MapTools::ValidateDirection(int32_t direction) {
  return static_cast<Direction>(direction & 7);
}

Direction MapTools::GetInverseDirection(Direction direction) {
  // Half a turn is four eighths, and the mask wraps it: 6 + 4 = 10, and 10 & 7 = 2, which turns
  // the step (-1, 0) into (1, 0).
  return ValidateDirection(static_cast<int32_t>(direction) + 4);
}

Vector2Int MapTools::GetDirectionStep(Direction direction) {
  auto index = static_cast<uint8_t>(direction);
  return index < 9 ? kSteps[index] : Vector2Int{};
}

int32_t MapTools::RandomRange(int32_t min, int32_t maxExclusive) {
  // Settled before either source is asked, so a replacement function never receives an empty
  // range.
  if (maxExclusive <= min) {
    return min;
  }
  if (RandomFunc()) {
    return RandomFunc()(min, maxExclusive);
  }
  return Engine::Random::Range(min, maxExclusive);
}

void MapTools::SetRandomRange(RandomRangeFunc func) {
  RandomFunc() = std::move(func);
}
