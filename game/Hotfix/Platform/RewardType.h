#pragma once

#include <cstdint>

// What a rewarded video pays; the player module grants it for the current level.
enum class RewardType : int32_t {
  Diamond = 10, // the Player row's DiamondAward
  Tili = 20,    // stamina: the Player row's TiLiAward
  Revive = 30,  // the hero revives on the spot
};
