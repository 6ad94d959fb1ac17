#pragma once

#include "game/Hotfix/GamePlay/SceneConfig/Info/AreaBounds.h"

// An area of the scene in which the hero is safe.
class SafeAreaInfo {
public:
  int32_t id = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;

  bool IsInArea(int32_t px, int32_t py) const { return AreaBounds::Contains(x, y, width, height, px, py); }
};
