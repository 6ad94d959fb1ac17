#pragma once

#include "game/Hotfix/GamePlay/SceneConfig/Info/AreaBounds.h"

// Where the hero is placed on entering the scene at home or on reviving at home.
class BornAreaInfo {
public:
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;

  // A cell x … x + width − 1 by y … y + height − 1 (the corner itself for a zero size).
  Vector2Int GetRandomPoint() const { return AreaBounds::RandomPoint(x, y, width, height); }
};
