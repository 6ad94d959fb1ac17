/*
 * Runs a spawn point's refresh timer: Update raises shouldRefresh once the interval has passed,
 * and ResetRefreshTime lowers it and restarts the interval from now.
 */
#include "game/Hotfix/GamePlay/SceneConfig/Info/MonsterPointInfo.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool Approximately(float a, float b) {
  float tolerance =
      std::max(1e-6F * std::max(std::fabs(a), std::fabs(b)), 8.0F * std::numeric_limits<float>::denorm_min());
  return std::fabs(a - b) < tolerance;
}

float Now() {
  return static_cast<float>(Engine::Time::RealtimeSinceStartup());
}

} // namespace

void MonsterPointInfo::Update() {
  float now = Now();
  // The start value −1 marks a timer that has not run yet, which makes the point due at once
  // whatever its refreshTime.
  if (Approximately(mLastRefreshTime, -1.0F)) {
    mLastRefreshTime = now;
    shouldRefresh = true;
  }
  if (now - mLastRefreshTime >= static_cast<float>(refreshTime)) {
    mLastRefreshTime = now;
    shouldRefresh = true;
  }
}

void MonsterPointInfo::ResetRefreshTime() {
  shouldRefresh = false;
  mLastRefreshTime = Now();
}
