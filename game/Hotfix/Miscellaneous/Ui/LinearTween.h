#pragma once

#include <algorithm>

// A number moving linearly from a start to a target over some seconds, stepped with the frame
// time by the widget that owns it: bars, fades, slides. It ends exactly on its target.
class LinearTween {
public:
  void Start(float from, float to, float duration) {
    mFrom = from;
    mTo = to;
    mDuration = duration;
    mElapsed = 0.0F;
    mRunning = true;
  }
  void Stop() { mRunning = false; }
  bool IsRunning() const { return mRunning; }
  float Target() const { return mTo; }

  // Moves on by `delta` seconds; returns the value now (the target once the time is up, when
  // the tween also stops).
  float Step(float delta) {
    mElapsed += delta;
    const float fraction = Fraction();
    if (fraction >= 1.0F) {
      mRunning = false;
      return mTo;
    }
    return mFrom + (mTo - mFrom) * fraction;
  }
  // Elapsed time over the duration, 0 … 1 (1 for a duration of 0 or less).
  float Fraction() const { return mDuration > 0.0F ? std::clamp(mElapsed / mDuration, 0.0F, 1.0F) : 1.0F; }
  float Elapsed() const { return mElapsed; }

private:
  float mFrom = 0.0F;
  float mTo = 0.0F;
  float mDuration = 0.0F; // seconds
  float mElapsed = 0.0F;  // seconds since Start
  bool mRunning = false;
};
