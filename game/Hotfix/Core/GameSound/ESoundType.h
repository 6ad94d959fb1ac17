#pragma once

#include <cstdint>

// What a sound is: music (one at a time) or an effect (any number at once). The Sound table's
// SoundType column holds the number.
enum class ESoundType : int32_t {
  music = 0,
  audio = 1,
};
