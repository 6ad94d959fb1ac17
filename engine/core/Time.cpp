/*
 * Keeps the frame's times in one shared TimeState that BeginFrame advances and the getters read.
 * BeginFrame derives scaled, smoothed and total game time from the unscaled length, so it must run
 * before a frame's readers. The virtual clock moves only through BeginFrame and
 * AdvanceVirtualRealtime, while real time is taken from the steady clock on demand.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

struct TimeState {
  bool virtualClock = false;
  Clock::time_point realStart = Clock::now();
  double virtualRealtime = 0.0;
  float deltaTime = 0.0F;
  float unscaledDeltaTime = 0.0F;
  float smoothDeltaTime = 0.0F;
  float timeScale = 1.0F;
  double gameTime = 0.0;
  uint64_t frameCount = 0;
};

TimeState& TimeStore() {
  static TimeState state;
  return state;
}

constexpr float SmoothingWeight = 0.2F; // share of the newest frame in the smoothed time

} // namespace

float Time::DeltaTime() {
  return TimeStore().deltaTime;
}

float Time::UnscaledDeltaTime() {
  return TimeStore().unscaledDeltaTime;
}

float Time::SmoothDeltaTime() {
  return TimeStore().smoothDeltaTime;
}

float Time::TimeScale() {
  return TimeStore().timeScale;
}

void Time::SetTimeScale(float scale) {
  // Negative scales become 0, so game time can stand still but not run back; the current DeltaTime
  // keeps its value until the next BeginFrame.
  TimeStore().timeScale = scale < 0.0F ? 0.0F : scale;
}

double Time::GameTime() {
  return TimeStore().gameTime;
}

double Time::RealtimeSinceStartup() {
  const TimeState& state = TimeStore();
  if (state.virtualClock) {
    return state.virtualRealtime;
  }
  return std::chrono::duration<double>(Clock::now() - state.realStart).count();
}

uint64_t Time::FrameCount() {
  return TimeStore().frameCount;
}

bool Time::IsVirtualClock() {
  return TimeStore().virtualClock;
}

void Time::UseVirtualClock(bool useVirtual) {
  TimeState& state = TimeStore();
  const float scale = state.timeScale;
  // Everything starts again, frame count included, except the time scale, which is carried across.
  state = TimeState{};
  state.virtualClock = useVirtual;
  state.timeScale = scale;
}

void Time::BeginFrame(double unscaledDelta) {
  TimeState& state = TimeStore();
  if (unscaledDelta < 0.0) {
    unscaledDelta = 0.0;
  }
  if (state.virtualClock) {
    state.virtualRealtime += unscaledDelta;
  }
  state.unscaledDeltaTime = static_cast<float>(unscaledDelta);
  state.deltaTime = state.unscaledDeltaTime * state.timeScale;
  // The first frame has no history and is taken whole; later, 0.016 smoothed and 0.026 new give
  // 0.016 + 0.2 * 0.010 = 0.018.
  state.smoothDeltaTime =
      state.frameCount == 0
          ? state.deltaTime
          : state.smoothDeltaTime + SmoothingWeight * (state.deltaTime - state.smoothDeltaTime);
  state.gameTime += state.deltaTime;
  ++state.frameCount;
}

void Time::AdvanceVirtualRealtime(double seconds) {
  TimeState& state = TimeStore();
  if (state.virtualClock && seconds > 0.0) {
    state.virtualRealtime += seconds;
  }
}

} // namespace Engine
