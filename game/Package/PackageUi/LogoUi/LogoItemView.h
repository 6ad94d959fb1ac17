#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace Engine {
class Animator;
class AudioSource;
} // namespace Engine

// One picture of the logo sequence: once played it counts its time on the scaled clock and is
// finished when the time is up. Its sound and its animation state start with it.
class LogoItemView : public Engine::Component {
public:
  float time = 2.0F;                               // seconds the item stays, from the template
  Engine::Handle<Engine::AudioSource> audioSource; // may be absent
  Engine::Handle<Engine::Animator> animator;       // may be absent
  std::string playStateName = "Open";              // the animation state played with the item

  void Play();
  void Reset();
  bool Finished() const { return mFinished; }
  bool Started() const { return mStarted; }
  float CurrentTime() const { return mCurrentTime; }

  std::string TypeName() const override { return "LogoItemView"; }

protected:
  void Update() override;

private:
  bool mStarted = false;
  bool mFinished = false;
  float mCurrentTime = 0.0F;
};
