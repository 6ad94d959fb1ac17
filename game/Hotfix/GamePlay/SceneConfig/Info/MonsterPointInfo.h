#pragma once

#include "game/Hotfix/GamePlay/SceneConfig/Info/AreaBounds.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/MonsterDensityInfo.h"

#include <vector>

// A monster spawn area with the monsters it keeps up and its refresh timer.
class MonsterPointInfo {
public:
  int32_t id = 0; // spawn point id
  int32_t x = 0;  // spawn area
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t refreshTime = 1;                                // seconds between refreshes
  std::vector<MonsterDensityInfo> monsterDensityInfoList; // monsters kept up, in order

  // Run time only, never in the document.
  bool shouldRefresh = false;     // the point is due for a refresh
  float mLastRefreshTime = -1.0F; // real time of the last refresh; −1 before the first one

  // A cell x … x + width − 1 by y … y + height − 1.
  Vector2Int GetRandomPosition() const { return AreaBounds::RandomPoint(x, y, width, height); }
  // Called once a second: due on its first update, then every refreshTime seconds of real time.
  void Update();
  void ResetRefreshTime();
};
