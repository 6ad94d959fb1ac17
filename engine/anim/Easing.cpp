/*
 * Turns tween progress into eased progress and translates between curves and their names. Ease
 * holds the formulas; the bounce curves all go through one helper that is mirrored or halved as
 * needed. The name table serves lookup in both directions, so a curve must have its enumerator, a
 * table row and a case in Ease to work both by value and by name. Nothing here keeps state between
 * calls.
 */
#include "engine/anim/Easing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace Engine {

namespace {

// Four parabolas of equal steepness, each reaching 1 where it meets the next. Subtracting an
// offset centres t on the low point of a piece, and the added constant is the height there. For t
// = 0.5 the second piece applies: t becomes about -0.045, and the result is 0.0156 + 0.75 =
// 0.7656.
float BounceOut(float t) {
  constexpr float n = 7.5625F, d = 2.75F;
  if (t < 1 / d)
    return n * t * t;
  if (t < 2 / d) {
    t -= 1.5F / d;
    return n * t * t + 0.75F;
  }
  if (t < 2.5F / d) {
    t -= 2.25F / d;
    return n * t * t + 0.9375F;
  }
  t -= 2.625F / d;
  return n * t * t + 0.984375F;
}

struct Named {
  EaseType type;
  const char* name;
};

constexpr Named Names[] = {
    {EaseType::Linear, "linear"},
    {EaseType::EaseInQuad, "easeInQuad"},
    {EaseType::EaseOutQuad, "easeOutQuad"},
    {EaseType::EaseInOutQuad, "easeInOutQuad"},
    {EaseType::EaseInCubic, "easeInCubic"},
    {EaseType::EaseOutCubic, "easeOutCubic"},
    {EaseType::EaseInOutCubic, "easeInOutCubic"},
    {EaseType::EaseInSine, "easeInSine"},
    {EaseType::EaseOutSine, "easeOutSine"},
    {EaseType::EaseInOutSine, "easeInOutSine"},
    {EaseType::EaseInExpo, "easeInExpo"},
    {EaseType::EaseOutExpo, "easeOutExpo"},
    {EaseType::EaseInOutExpo, "easeInOutExpo"},
    {EaseType::EaseInBack, "easeInBack"},
    {EaseType::EaseOutBack, "easeOutBack"},
    {EaseType::EaseInOutBack, "easeInOutBack"},
    {EaseType::EaseInElastic, "easeInElastic"},
    {EaseType::EaseOutElastic, "easeOutElastic"},
    {EaseType::EaseInOutElastic, "easeInOutElastic"},
    {EaseType::EaseInBounce, "easeInBounce"},
    {EaseType::EaseOutBounce, "easeOutBounce"},
    {EaseType::EaseInOutBounce, "easeInOutBounce"},
};

} // namespace

// The clamp yields exactly 0 or 1 at the ends, which is why the expo and elastic cases can compare
// t with ==.
float Ease(EaseType type, float t) {
  t = std::clamp(t, 0.0F, 1.0F);
  constexpr float c1 = 1.70158F, c2 = c1 * 1.525F, c3 = c1 + 1, c4 = 2 * std::numbers::pi_v<float> / 3,
                  c5 = 2 * std::numbers::pi_v<float> / 4.5F;
  switch (type) {
  case EaseType::Linear: return t;
  case EaseType::EaseInQuad: return t * t;
  case EaseType::EaseOutQuad: return 1 - (1 - t) * (1 - t);
  case EaseType::EaseInOutQuad: return t < 0.5F ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0F) / 2;
  case EaseType::EaseInCubic: return t * t * t;
  case EaseType::EaseOutCubic: return 1 - std::pow(1 - t, 3.0F);
  case EaseType::EaseInOutCubic: return t < 0.5F ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0F) / 2;
  case EaseType::EaseInSine: return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
  case EaseType::EaseOutSine: return std::sin(t * std::numbers::pi_v<float> / 2);
  case EaseType::EaseInOutSine: return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
  // The power alone would start at 2^-10, about 0.001, instead of 0.
  case EaseType::EaseInExpo: return t == 0 ? 0 : std::pow(2.0F, 10 * t - 10);
  case EaseType::EaseOutExpo: return t == 1 ? 1 : 1 - std::pow(2.0F, -10 * t);
  case EaseType::EaseInOutExpo:
    if (t == 0 || t == 1)
      return t;
    return t < 0.5F ? std::pow(2.0F, 20 * t - 10) / 2 : (2 - std::pow(2.0F, -20 * t + 10)) / 2;
  case EaseType::EaseInBack: return c3 * t * t * t - c1 * t * t;
  case EaseType::EaseOutBack: return 1 + c3 * std::pow(t - 1, 3.0F) + c1 * std::pow(t - 1, 2.0F);
  // Each half is a back curve at double speed and half height. At t = 0.25 the first half gives
  // about -0.1, so callers must accept values outside 0 to 1.
  case EaseType::EaseInOutBack:
    return t < 0.5F ? (std::pow(2 * t, 2.0F) * ((c2 + 1) * 2 * t - c2)) / 2
                    : (std::pow(2 * t - 2, 2.0F) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
  case EaseType::EaseInElastic:
    if (t == 0 || t == 1)
      return t;
    return -std::pow(2.0F, 10 * t - 10) * std::sin((t * 10 - 10.75F) * c4);
  case EaseType::EaseOutElastic:
    if (t == 0 || t == 1)
      return t;
    return std::pow(2.0F, -10 * t) * std::sin((t * 10 - 0.75F) * c4) + 1;
  case EaseType::EaseInOutElastic:
    if (t == 0 || t == 1)
      return t;
    return t < 0.5F ? -(std::pow(2.0F, 20 * t - 10) * std::sin((20 * t - 11.125F) * c5)) / 2
                    : (std::pow(2.0F, -20 * t + 10) * std::sin((20 * t - 11.125F) * c5)) / 2 + 1;
  // An ease-in bounce is the ease-out one reversed in both time and value.
  case EaseType::EaseInBounce: return 1 - BounceOut(1 - t);
  case EaseType::EaseOutBounce: return BounceOut(t);
  case EaseType::EaseInOutBounce:
    return t < 0.5F ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enumerators; it behaves as linear.
  return t;
}

// Leaves `type` untouched when no name matches, so a caller keeps whatever it had stored there.
bool ParseEaseType(std::string_view name, EaseType& type) {
  for (const auto& entry : Names) {
    const std::string_view candidate = entry.name;
    // Equal lengths keep candidate[i] in range below, and stop a prefix from matching.
    if (candidate.size() != name.size())
      continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(name[i])) ==
             std::tolower(static_cast<unsigned char>(candidate[i]));
    if (same) {
      type = entry.type;
      return true;
    }
  }
  return false;
}

// The returned pointer refers to a string literal, so it stays valid for the whole program. A
// value not in the table reads as "linear".
const char* EaseTypeName(EaseType type) {
  for (const auto& entry : Names)
    if (entry.type == type)
      return entry.name;
  return "linear";
}

} // namespace Engine
