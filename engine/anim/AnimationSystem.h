#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

class Animator;
class ParticleSystem;

// Advances animators, particle systems and tweens once per frame in the main loop's
// Animation phase, on scaled time (tweens may ask for unscaled time). It attaches itself
// to the current loop the first time something needs it, and again for a new loop.
class AnimationSystem {
public:
  static void EnsureAttached();
  // One step of everything; the loop's hook calls it with the frame's times. Tests may call
  // it directly instead of running a loop.
  static void Advance(float scaledDelta, float unscaledDelta);

  static void Register(Animator& animator);
  static void Unregister(Animator& animator);
  static void Register(ParticleSystem& particles);
  static void Unregister(ParticleSystem& particles);
  static size_t AnimatorCount();
};

} // namespace Engine
