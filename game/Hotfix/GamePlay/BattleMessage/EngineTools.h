#pragma once

#include <limits>

// The chance test and float comparisons the combat rules share.
class EngineTools {
public:
  // The smallest positive float: "more than nothing" in the rules' comparisons.
  static constexpr float Tiny = std::numeric_limits<float>::denorm_min();

  // A uniform draw in [0, 1] (both ends possible) from the engine's generator; true when the draw is
  // at most `rate`. A rate of 1 or more always passes, below 0 never.
  static bool IsInRate(float rate);
  // The same test on a given draw (the rules' definition, for callers with their own draw).
  static bool IsInRate(float rate, float draw) { return draw <= rate; }
  // |a − b| < max(1e-6 × max(|a|, |b|), 8 × the smallest positive float).
  static bool Approximately(float a, float b);
  static bool IsApproximatelyZero(float x) { return Approximately(x, 0.0F); }
  // Nearest integer, halves to the even neighbour (2.5 → 2, 3.5 → 4, −2.5 → −2).
  static int RoundToEven(float value);
};
