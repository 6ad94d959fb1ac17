/*
 * Installs an SDL event filter that rewrites left-button mouse events as events of a single finger
 * and drops other mouse and keyboard input. Filter passes each event to Convert together with the
 * stored button state, and an event that survives then goes to the filter that was installed
 * before. Events of other kinds pass through Convert unchanged.
 */
#include "engine/platform/MouseAsTouch.h"

#include "engine/core/Application.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

namespace {

// Falls back to the application's screen size when the window is unknown or has no area. The
// result is at least 1 each way, so callers can divide by it.
void WindowSize(Uint32 windowId, float& width, float& height) {
  int w = 0;
  int h = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
    SDL_GetWindowSize(window, &w, &h);
  }
  if (w <= 0 || h <= 0) {
    w = Application::ScreenWidth();
    h = Application::ScreenHeight();
  }
  width = static_cast<float>(std::max(w, 1));
  height = static_cast<float>(std::max(h, 1));
}

SDL_Event FingerAt(Uint32 type, Uint32 timestamp, Uint32 windowId, int x, int y, float dx, float dy) {
  float width = 0.0F;
  float height = 0.0F;
  WindowSize(windowId, width, height);
  SDL_Event finger{};
  finger.tfinger.type = type;
  finger.tfinger.timestamp = timestamp;
  finger.tfinger.touchId = MouseAsTouch::TouchDevice;
  finger.tfinger.fingerId = MouseAsTouch::Finger;
  // In a window 800 wide, x 200 becomes 0.25. A drag that leaves the window at x 900 is held at 1.
  // The movement below is scaled but not clamped.
  finger.tfinger.x = std::clamp(static_cast<float>(x) / width, 0.0F, 1.0F);
  finger.tfinger.y = std::clamp(static_cast<float>(y) / height, 0.0F, 1.0F);
  finger.tfinger.dx = dx / width;
  finger.tfinger.dy = dy / height;
  finger.tfinger.pressure = type == SDL_FINGERUP ? 0.0F : 1.0F;
  finger.tfinger.windowID = windowId;
  return finger;
}

} // namespace

MouseAsTouch::MouseAsTouch() {
  // The previous filter is kept both to chain to it and to put it back on destruction. SDL holds a
  // bare pointer to this object, so the object must stay at its address, hence no copying.
  SDL_GetEventFilter(&mPreviousFilter, &mPreviousData);
  SDL_SetEventFilter(&MouseAsTouch::Filter, this);
}

MouseAsTouch::~MouseAsTouch() {
  SDL_SetEventFilter(mPreviousFilter, mPreviousData);
}

int MouseAsTouch::Filter(void* self, SDL_Event* event) {
  auto* emulation = static_cast<MouseAsTouch*>(self);
  // Runs first, so the previous filter sees the finger event and not the mouse event. Returning 0
  // tells SDL to drop the event.
  if (!Convert(*event, emulation->mFingerDown)) {
    return 0;
  }
  return emulation->mPreviousFilter != nullptr ? emulation->mPreviousFilter(emulation->mPreviousData, event)
                                               : 1;
}

bool MouseAsTouch::Convert(SDL_Event& event, bool& fingerDown) {
  switch (event.type) {
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP: {
    const SDL_MouseButtonEvent button = event.button;
    // Events marked SDL_TOUCH_MOUSEID are ones SDL makes from real touches; converting them would
    // report the same touch twice.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) {
      return false;
    }
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (down == fingerDown) {
      return false; // a press while pressed (or a release while up) has no finger to match
    }
    fingerDown = down;
    event = FingerAt(down ? SDL_FINGERDOWN : SDL_FINGERUP, button.timestamp, button.windowID, button.x,
                     button.y, 0.0F, 0.0F);
    return true;
  }
  case SDL_MOUSEMOTION: {
    const SDL_MouseMotionEvent motion = event.motion;
    if (motion.which == SDL_TOUCH_MOUSEID || !fingerDown) {
      return false; // a finger does not hover
    }
    event = FingerAt(SDL_FINGERMOTION, motion.timestamp, motion.windowID, motion.x, motion.y,
                     static_cast<float>(motion.xrel), static_cast<float>(motion.yrel));
    return true;
  }
  case SDL_MOUSEWHEEL: return false;
  case SDL_KEYDOWN:
  case SDL_KEYUP:
  case SDL_TEXTINPUT:
  case SDL_TEXTEDITING: return false;
  default: return true;
  }
}

} // namespace Engine
