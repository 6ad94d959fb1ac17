#pragma once

#include <cstdint>

// One monster kind that a monster point keeps up.
class MonsterDensityInfo {
public:
  int32_t id = 0;    // Monster table id
  int32_t count = 0; // how many monsters of that id the scene should hold
};
