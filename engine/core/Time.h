#pragma once

#include <cstdint>

namespace Engine {

// Frame times and clocks. The main loop calls BeginFrame once per frame with
// the frame's unscaled length. Two clocks: the real clock (a window; real time
// reads the machine's steady clock) and the virtual clock (headless and tests;
// real time advances only by the frames' lengths, so runs are repeatable).
class Time {
public:
  // Scaled length of the current frame in seconds (unscaled × time scale).
  static float DeltaTime();
  static float UnscaledDeltaTime();
  // A smoothed scaled frame time, steadier than DeltaTime for displays.
  static float SmoothDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  // Scaled game time since start-up (sum of DeltaTime).
  static double GameTime();
  // Real time since start-up in seconds, unaffected by the time scale and pauses.
  // On the real clock it is read afresh on every call.
  static double RealtimeSinceStartup();
  static uint64_t FrameCount();

  static bool IsVirtualClock();
  // Switches clocks and starts them again at 0 (start-up, or a test's fixture).
  static void UseVirtualClock(bool useVirtual);
  // Called by the main loop at the start of each frame.
  static void BeginFrame(double unscaledDelta);
  // On the virtual clock only: moves real time on without a frame (tests).
  static void AdvanceVirtualRealtime(double seconds);
};

} // namespace Engine
