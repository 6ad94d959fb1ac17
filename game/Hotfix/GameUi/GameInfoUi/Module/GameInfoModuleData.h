#pragma once

#include <chrono>
#include <cstdint>

// The overlay's counters: frames counted in the current second and the time counted.
class GameInfoModuleData {
public:
  int32_t frameCount = 0;
  float duration = 0.0F;                           // seconds counted
  std::chrono::milliseconds networkLagTimeSpan{0}; // nothing measures it yet: it reads 0
};
