#pragma once

#include <cstdint>

// Where the rewarded video stands.
enum class AdState : int32_t {
  Idle = 0,    // nothing asked for
  Loading = 1, // a load request went out
  Cached = 2,  // a video is ready to show
  Showing = 3, // the player asked for it; shown as soon as it is ready
};
