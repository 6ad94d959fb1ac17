#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>

namespace Engine {

// The process's audio: the backend every AudioSource plays on, and the per-frame step that moves
// the voices' clocks on by the frame's unscaled time. Until OpenDevice succeeds the backend is the
// null one (headless runs and tests stay silent and still keep time). The step attaches itself to
// the current main loop the first time something plays, and again for a new loop.
class AudioSystem {
public:
  static AudioBackend& Backend();
  // Opens the default device with SDL_mixer; false (a warning says why) keeps the null backend.
  // Voices playing on the old backend end.
  static bool OpenDevice();
  // Closes the device, if one is open, and goes back to the null backend.
  static void UseNullBackend();
  static bool HasDevice();

  static void EnsureAttached();
  // One step of every voice's clock; the loop's hook calls it. Tests may call it directly.
  static void Advance(double unscaledSeconds);

private:
  static void Replace(std::unique_ptr<AudioBackend> backend);
};

} // namespace Engine
