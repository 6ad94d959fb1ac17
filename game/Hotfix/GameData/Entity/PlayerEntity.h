#pragma once

#include <cstdint>

// The player's own progress; written by the player module.
class PlayerEntity {
public:
  int32_t level = 0;          // the player level
  int32_t taskAwardLevel = 0; // the highest level whose main-task award was taken

  bool operator==(const PlayerEntity&) const = default;
};
