#pragma once
#include <cstdint>

// Where a skill is in its cycle: castable, taking effect, or cooling down.
enum class SkillState : int32_t {
  Ready = 0,
  Working = 1,
  Cooldown = 2,
};
