#pragma once

#include "game/Hotfix/GamePlay/SceneConfig/Direction.h"

#include <cstdint>

// A non-player character placed by the scene map.
class NpcInfo {
public:
  int32_t id = 0; // row id in the Npc table
  int32_t x = 0;  // grid position (lower-left cell of the footprint)
  int32_t y = 0;
  int32_t width = 0; // footprint, copied into the actor's grid size
  int32_t height = 0;
  Direction direction = Direction::Up; // facing it starts with
};
