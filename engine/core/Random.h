#pragma once

#include <cstdint>

namespace Engine {

// A small, fast, seedable generator (xoshiro128**) whose draws are the same on every
// machine and compiler for the same seed. Keep one per independent stream of chance.
class RandomGenerator {
public:
  explicit RandomGenerator(uint32_t seed = 0) { Seed(seed); }

  void Seed(uint32_t seed);
  uint32_t NextUInt();
  // A whole number in [min, max); min when max == min; in (max, min] when max < min.
  int Range(int min, int max);
  // A number between min and max, both ends included.
  float Range(float min, float max);
  // A number in [0, 1], both ends included.
  float Value();

  struct State {
    uint32_t s[4];
  };
  State GetState() const { return mState; }
  void SetState(const State& state) { mState = state; }

private:
  uint32_t Below(uint32_t bound); // uniform in [0, bound), bound > 0
  State mState{};
};

// The engine's shared generator. Seeded at start-up from the machine's entropy; Seed it
// for repeatable runs (headless runs with --seed, tests).
class Random {
public:
  static void Seed(uint32_t seed) { Generator().Seed(seed); }
  static int Range(int min, int max) { return Generator().Range(min, max); }
  static float Range(float min, float max) { return Generator().Range(min, max); }
  static float Value() { return Generator().Value(); }
  static RandomGenerator& Generator();
};

} // namespace Engine
