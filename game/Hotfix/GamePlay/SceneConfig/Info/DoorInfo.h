#pragma once

#include "game/Hotfix/GamePlay/SceneConfig/Info/ExportInfo.h"

#include <algorithm>
#include <cstdint>
#include <optional>

// A door to another scene: its trigger area, where it leads, and where arrivals through it stand.
class DoorInfo {
public:
  int32_t id = 0; // door id within the scene
  int32_t x = 0;  // trigger area (inclusive membership)
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t targetSceneId = 0;            // Scene table id of the scene the door leads to
  int32_t targetDoorId = 0;             // door of the target scene at which the hero arrives
  std::optional<ExportInfo> exportInfo; // exit area for arrivals; none means the door's centre

  bool IsInArea(int32_t px, int32_t py) const { return AreaBounds::Contains(x, y, width, height, px, py); }
  // ((2x + width) / 2, (2y + height) / 2), truncating.
  Vector2Int GetCenterPoint() const { return {Middle(x, width), Middle(y, height)}; }
  // The centre rule applied to the export corner with the door's own size (not the export area's),
  // which is where arrivals have always been placed; the centre point without an export area.
  Vector2Int GetExportPoint() const {
    if (!exportInfo) {
      return GetCenterPoint();
    }
    return {Middle(exportInfo->x, width), Middle(exportInfo->y, height)};
  }

private:
  // (2 × from + size) / 2 in 64 bits, so that no value of a map can overflow it; a result past the
  // 32-bit range (only from values a checked map never holds) is clamped.
  static int32_t Middle(int32_t from, int32_t size) {
    const int64_t middle = (2 * static_cast<int64_t>(from) + size) / 2;
    return static_cast<int32_t>(std::clamp<int64_t>(middle, INT32_MIN, INT32_MAX));
  }
};
