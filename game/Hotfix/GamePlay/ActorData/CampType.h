#pragma once
#include <cstdint>

// Sides of a fight. Neutral actors (guards, characters) are friends of everyone and enemies of none.
enum class CampType : int32_t {
  Friend = 0,  // the hero and its minions
  Enemy = 1,   // monsters
  Neutral = 2, // guards and non-player characters
};
