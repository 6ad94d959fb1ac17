#pragma once

#include <cstdint>

// The hero's state in the world when the game was saved; written by the game mode.
class GamePlayEntity {
public:
  int32_t sceneId = 0; // kept in the file for older saves; nothing reads or writes it
  int32_t life = 0;    // the hero's life when saved; 0 or less is not applied on load
  int32_t magic = 0;   // the hero's magic when saved; 0 or less is not applied on load

  bool operator==(const GamePlayEntity&) const = default;
};
