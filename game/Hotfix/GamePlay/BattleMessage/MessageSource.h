#pragma once
#include <cstdint>

// Where a battle message comes from.
enum class MessageSource : int32_t {
  Attack = 0, // a plain blow
  Skill = 1,  // an active skill
  Buff = 2,   // a buff's periodic life or magic change
  Potion = 3, // a potion from the bag, hero to hero
};
