/*
 * Checks the easing curves at both ends, at points with known values and for their overall shape,
 * then the conversion between a curve and its name. The end-point test and the round-trip test
 * walk one shared list of curves, while the others pick their curves by hand.
 */
#include "engine/anim/Easing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Engine::Ease;
using Engine::EaseType;

// The array takes its length from this list, so a new curve is covered by the tests that walk it
// only once it is added here.
constexpr EaseType AllTypes[] = {
    EaseType::Linear,        EaseType::EaseInQuad,     EaseType::EaseOutQuad,      EaseType::EaseInOutQuad,
    EaseType::EaseInCubic,   EaseType::EaseOutCubic,   EaseType::EaseInOutCubic,   EaseType::EaseInSine,
    EaseType::EaseOutSine,   EaseType::EaseInOutSine,  EaseType::EaseInExpo,       EaseType::EaseOutExpo,
    EaseType::EaseInOutExpo, EaseType::EaseInBack,     EaseType::EaseOutBack,      EaseType::EaseInOutBack,
    EaseType::EaseInElastic, EaseType::EaseOutElastic, EaseType::EaseInOutElastic, EaseType::EaseInBounce,
    EaseType::EaseOutBounce, EaseType::EaseInOutBounce};

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
  for (EaseType type : AllTypes) {
    SCOPED_TRACE(Engine::EaseTypeName(type));
    EXPECT_NEAR(Ease(type, 0), 0, 1e-3);
    EXPECT_NEAR(Ease(type, 1), 1, 1e-3);
    // Compared with the curve's own end value instead of 0 or 1, because the two checks above let
    // the ends be off by up to 0.001.
    EXPECT_FLOAT_EQ(Ease(type, -2), Ease(type, 0));
    EXPECT_FLOAT_EQ(Ease(type, 3), Ease(type, 1));
  }
}

TEST(Easing, KnownValuesOfTheCurves) {
  // The values follow from the usual formulas. EaseInOutQuad at 0.25 is 2 * 0.25² = 0.125, and at
  // 0.75 it mirrors that to 1 - 0.125. EaseInExpo at 0.5 is 2^-5 = 0.03125. EaseOutBounce first
  // touches 1 at t = 1 / 2.75, and EaseInBounce is its mirror image.
  const struct {
    EaseType type;
    float t, value;
  } cases[] = {
      {EaseType::Linear, 0.3F, 0.3F},
      {EaseType::EaseInQuad, 0.5F, 0.25F},
      {EaseType::EaseOutQuad, 0.5F, 0.75F},
      {EaseType::EaseInOutQuad, 0.25F, 0.125F},
      {EaseType::EaseInOutQuad, 0.75F, 0.875F},
      {EaseType::EaseInCubic, 0.5F, 0.125F},
      {EaseType::EaseOutCubic, 0.5F, 0.875F},
      {EaseType::EaseInOutCubic, 0.5F, 0.5F},
      {EaseType::EaseInSine, 0.5F, 0.29289F},
      {EaseType::EaseOutSine, 0.5F, 0.70711F},
      {EaseType::EaseInOutSine, 0.5F, 0.5F},
      {EaseType::EaseInExpo, 0.5F, 0.03125F},
      {EaseType::EaseOutExpo, 0.5F, 0.96875F},
      {EaseType::EaseOutBounce, 1 / 2.75F, 1.0F},
      {EaseType::EaseInBounce, 1 - 1 / 2.75F, 0.0F},
      {EaseType::EaseInOutBounce, 0.5F, 0.5F},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Ease(c.type, c.t), c.value, 1e-4) << Engine::EaseTypeName(c.type);
}

TEST(Easing, BackAndElasticOvershootWhileTheOthersStayInRangeAndRise) {
  // Visits 201 points, so both t = 0 and t = 1 are included.
  const auto sample = [](EaseType type, auto&& f) {
    for (int i = 0; i <= 200; ++i)
      f(Ease(type, i / 200.0F), i);
  };
  float low = 1, high = 0;
  sample(EaseType::EaseInBack, [&](float v, int) { low = std::min(low, v); });
  EXPECT_LT(low, -0.05F);
  sample(EaseType::EaseOutBack, [&](float v, int) { high = std::max(high, v); });
  EXPECT_GT(high, 1.05F);
  // Without this reset the peak of EaseOutBack would carry over into the elastic check.
  high = 0;
  sample(EaseType::EaseOutElastic, [&](float v, int) { high = std::max(high, v); });
  EXPECT_GT(high, 1.1F);
  for (EaseType type :
       {EaseType::Linear, EaseType::EaseInQuad, EaseType::EaseOutQuad, EaseType::EaseInOutCubic,
        EaseType::EaseInSine, EaseType::EaseOutExpo, EaseType::EaseInOutSine}) {
    // Starts below the range so that the first sample has nothing to fall short of.
    float previous = -1;
    sample(type, [&](float v, int i) {
      EXPECT_GE(v, previous) << Engine::EaseTypeName(type) << " at " << i;
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 1);
      previous = v;
    });
  }
}

TEST(Easing, NamesParseIgnoringCaseAndRoundTrip) {
  EaseType type = EaseType::Linear;
  EXPECT_TRUE(Engine::ParseEaseType("easeoutbounce", type));
  EXPECT_EQ(type, EaseType::EaseOutBounce);
  EXPECT_TRUE(Engine::ParseEaseType("LINEAR", type));
  EXPECT_EQ(type, EaseType::Linear);
  // A failed parse returns false, and type still reads Linear as after the parse before.
  EXPECT_FALSE(Engine::ParseEaseType("easeOutWobble", type));
  EXPECT_EQ(type, EaseType::Linear);
  for (EaseType each : AllTypes) {
    EaseType parsed = EaseType::Linear;
    EXPECT_TRUE(Engine::ParseEaseType(Engine::EaseTypeName(each), parsed));
    EXPECT_EQ(parsed, each);
  }
}

} // namespace
