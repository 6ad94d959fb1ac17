#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string_view>

// Finds the clip of a sound's asset path. The asset manager is asked first (it refuses paths
// outside the package and, in bundle mode, knows which assets exist); when its entry carries
// bytes they are decoded as WAV, otherwise the packaged "<path>.wav" is read. Clips of the same
// path are shared while any player holds them. Main thread only.
class GameSoundClipLoader {
public:
  struct Result {
    bool hasEntry = false;                         // the asset manager knows the path
    std::shared_ptr<const Engine::AudioClip> clip; // null when there is no usable clip
  };

  static Result Load(std::string_view pathFileName);
};
