#pragma once
#include <cstdint>

// Kind of a skill: cast by the player, or a standing bonus.
enum class SkillType : int32_t {
  Active = 0,
  Passive = 1,
};
