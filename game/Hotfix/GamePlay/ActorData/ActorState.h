#pragma once
#include <cstdint>

// What an actor is doing; stored in tables and compared by value.
enum class ActorState : int32_t {
  Attack = 0,
  Die = 1,
  Hit = 2,
  Idle = 3,
  Move = 4,
  Skill = 5,
};
