#pragma once

#include <string_view>

namespace Engine {

// The easing curves of the tween facility. Each maps progress 0 … 1 to 0 … 1 (back and
// elastic overshoot in between).
enum class EaseType {
  Linear,
  EaseInQuad,
  EaseOutQuad,
  EaseInOutQuad,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseInExpo,
  EaseOutExpo,
  EaseInOutExpo,
  EaseInBack,
  EaseOutBack,
  EaseInOutBack,
  EaseInElastic,
  EaseOutElastic,
  EaseInOutElastic,
  EaseInBounce,
  EaseOutBounce,
  EaseInOutBounce,
};

// The curve at progress t (clamped to 0 … 1).
float Ease(EaseType type, float t);
// By name, letter case ignored: "linear", "easeInQuad", "easeOutBounce", …; false for an unknown name.
bool ParseEaseType(std::string_view name, EaseType& type);
const char* EaseTypeName(EaseType type);

} // namespace Engine
