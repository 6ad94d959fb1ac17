/*
 * Supplies the chance test, tolerant float comparison and rounding used by combat rules.
 */
#include "game/Hotfix/GamePlay/BattleMessage/EngineTools.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

bool EngineTools::IsInRate(float rate) {
  return IsInRate(rate, Engine::Random::Value());
}

bool EngineTools::Approximately(float a, float b) {
  const float epsilon = std::numeric_limits<float>::denorm_min();
  // The tolerance grows with the values: near 1000 it is about 0.001. The second term keeps it
  // above zero around 0.
  return std::fabs(b - a) < std::max(1e-6F * std::max(std::fabs(a), std::fabs(b)), epsilon * 8.0F);
}

int EngineTools::RoundToEven(float value) {
  // nearbyint follows the current rounding mode, which is round-to-nearest-even unless changed.
  const double rounded = std::nearbyint(static_cast<double>(value));
  // Converting an out-of-range double is undefined, so 3e9 becomes 2147483647.
  return static_cast<int>(std::clamp(rounded, -2147483648.0, 2147483647.0));
}
