#pragma once

#include "engine/core/Vector.h"

#include <cstdint>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are screen pixels (origin top-left).
struct Touch {
  int64_t fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition; // moved since the last frame
  TouchPhase phase = TouchPhase::Began;
};

// A press and release close in time and place: a finger tap or a left click.
struct Tap {
  Vector2 screenPosition;      // where it was released, screen pixels
  Vector2 worldPosition;       // the same through the scene camera (see Input::SetScreenToWorld)
  bool startedOverGui = false; // the press began over the user interface
  bool fromMouse = false;      // a click rather than a finger
};

} // namespace Engine
