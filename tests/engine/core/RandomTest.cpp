/*
 * Checks that seeds repeat their draws, where integer ranges end and how floating-point values
 * spread. The seeds are fixed, so the statistical limits cannot fail by chance on one run and pass
 * on the next.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

using Engine::Random;
using Engine::RandomGenerator;

TEST(Random, SameSeedGivesTheSameDrawsAndOtherSeedsDiffer) {
  RandomGenerator a(42);
  RandomGenerator b(42);
  RandomGenerator c(43);
  int differences = 0;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    // Two unrelated streams over 1000 values agree about once in 1000 draws, so a limit of 90 out
    // of 100 leaves ample room.
    differences += x != c.Range(0, 1000) ? 1 : 0;
  }
  EXPECT_GT(differences, 90);

  Random::Seed(7);
  const float first = Random::Value();
  const int second = Random::Range(-5, 5);
  // Seeding again replays the shared generator from the start, so the calls must follow in the
  // same order: Value, then Range.
  Random::Seed(7);
  EXPECT_EQ(Random::Value(), first);
  EXPECT_EQ(Random::Range(-5, 5), second);
}

TEST(Random, IntegerRangeExcludesTheMaximumAndReachesEveryValue) {
  struct Case {
    int min, max;
    std::set<int> expected;
  };
  const Case cases[] = {
      {0, 3, {0, 1, 2}},
      {-2, 1, {-2, -1, 0}},
      {5, 5, {5}},
      {5, 2, {3, 4, 5}}, // reversed: between them, the upper end included
  };
  RandomGenerator generator(1);
  for (const Case& c : cases) {
    std::set<int> seen;
    // With at most three possible values, 500 draws leave practically no chance of missing one.
    for (int i = 0; i < 500; ++i) {
      seen.insert(generator.Range(c.min, c.max));
    }
    EXPECT_EQ(seen, c.expected) << c.min << ".." << c.max;
  }
  // The widest span does not overflow.
  for (int i = 0; i < 100; ++i) {
    // The distance between these ends is 4294967295, which does not fit in an int.
    const int x = generator.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(x, INT32_MAX);
  }
}

TEST(Random, ValueAndFloatRangeStayInsideBothEnds) {
  RandomGenerator generator(3);
  // Each starts at the opposite end, so that the draws pull it to the true extreme.
  float low = 1.0F;
  float high = 0.0F;
  double sum = 0.0;
  constexpr int Draws = 20000;
  for (int i = 0; i < Draws; ++i) {
    const float v = generator.Value();
    ASSERT_GE(v, 0.0F);
    ASSERT_LE(v, 1.0F);
    low = std::min(low, v);
    high = std::max(high, v);
    sum += v;
    const float r = generator.Range(-2.0F, 3.0F);
    ASSERT_GE(r, -2.0F);
    ASSERT_LE(r, 3.0F);
  }
  // About 20 of 20000 even draws fall below 0.001. The mean strays by about 0.002, so the limit of
  // 0.01 below is wide.
  EXPECT_LT(low, 0.001F);
  EXPECT_GT(high, 0.999F);
  EXPECT_NEAR(sum / Draws, 0.5, 0.01);
}
