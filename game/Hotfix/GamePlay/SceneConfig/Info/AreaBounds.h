#pragma once

#include "game/Hotfix/GamePlay/SceneConfig/MapTools.h"
#include "game/Hotfix/GamePlay/SceneConfig/Vector2Int.h"

#include <cstdint>

// The two readings of an area (x, y, width, height) that every area record shares: inclusive
// membership, and random points that exclude the upper bounds.
class AreaBounds {
public:
  static bool Contains(int32_t x, int32_t y, int32_t width, int32_t height, int32_t px, int32_t py) {
    return x <= px && px <= x + width && y <= py && py <= y + height;
  }
  static Vector2Int RandomPoint(int32_t x, int32_t y, int32_t width, int32_t height) {
    return {MapTools::RandomRange(x, x + width), MapTools::RandomRange(y, y + height)};
  }
};
