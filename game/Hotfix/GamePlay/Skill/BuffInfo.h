#pragma once
#include <cstdint>

// One buff a skill message may bring.
class BuffInfo {
public:
  float p = 0.0F; // chance 0 … 1 that the buff goes with the message
  int32_t id = 0; // Buff table row id
};
