#pragma once

#include <cstdint>

// Facing and step directions on the scene grid, numbered clockwise from Up. Sums modulo 8 give the
// next, previous, opposite and perpendicular directions; Same (no step) never results from them.
enum class Direction : uint8_t {
  Up = 0,
  UpRight = 1,
  Right = 2,
  DownRight = 3,
  Down = 4,
  DownLeft = 5,
  Left = 6,
  UpLeft = 7,
  Same = 8,
};
