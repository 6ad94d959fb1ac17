#pragma once

#include <cstdint>

// The draw of the weighted groups: an integer from 0 (inclusive) to the total
// weight (exclusive), 0 when the total is 0 or less.
class WeightRandom {
public:
  static int32_t Draw(int32_t totalWeight);
  // Makes later draws repeatable (tests, balancing runs).
  static void Seed(uint32_t seed);
};
