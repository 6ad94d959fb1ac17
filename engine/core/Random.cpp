/*
 * Produces pseudo-random numbers from four 32-bit words of state. Seed spreads one number over
 * them, NextUInt advances them, and the other draws are built on its output, so the same seed and
 * order of calls repeat the same results. The shared generator is seeded from the system's random
 * device.
 */
#include "engine/core/Random.h"

#include <random>

namespace Engine {

namespace {

uint32_t SplitMix(uint32_t& x) {
  uint32_t z = (x += 0x9E3779B9U);
  z = (z ^ (z >> 16)) * 0x85EBCA6BU;
  z = (z ^ (z >> 13)) * 0xC2B2AE35U;
  return z ^ (z >> 16);
}

constexpr uint32_t Rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

} // namespace

void RandomGenerator::Seed(uint32_t seed) {
  uint32_t x = seed;
  for (uint32_t& word : mState.s) {
    word = SplitMix(x);
  }
}

uint32_t RandomGenerator::NextUInt() {
  uint32_t* s = mState.s;
  const uint32_t result = Rotl(s[1] * 5U, 7) * 9U;
  const uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

uint32_t RandomGenerator::Below(uint32_t bound) {
  // Multiply-shift with rejection of the short first stripe: every value equally likely.
  uint64_t product = static_cast<uint64_t>(NextUInt()) * bound;
  auto low = static_cast<uint32_t>(product);
  if (low < bound) {
    // The threshold is 2^32 mod bound, 4 for a bound of 6. It is below the bound, so the division
    // is needed only when low is too.
    const uint32_t threshold = (0U - bound) % bound;
    while (low < threshold) {
      product = static_cast<uint64_t>(NextUInt()) * bound;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<uint32_t>(product >> 32);
}

// The second bound is left out in both directions: (2, 5) gives 2 to 4, (5, 2) gives 5 down to 3.
// The 64-bit steps keep wide spans from overflowing.
int RandomGenerator::Range(int min, int max) {
  if (max == min) {
    return min;
  }
  if (max > min) {
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + Below(span));
  }
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(min) - max);
  return static_cast<int>(static_cast<int64_t>(min) - Below(span));
}

float RandomGenerator::Value() {
  // 24 random bits over 2^24 - 1 steps reach both 0 and 1 exactly.
  constexpr float Steps = 16777215.0F;
  return static_cast<float>(NextUInt() >> 8) / Steps;
}

float RandomGenerator::Range(float min, float max) {
  const float t = Value();
  return t >= 1.0F ? max : min + (max - min) * t; // exact at the upper end too
}

RandomGenerator& Random::Generator() {
  static RandomGenerator generator(std::random_device{}());
  return generator;
}

} // namespace Engine
