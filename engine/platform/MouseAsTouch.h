#pragma once

#include <SDL_events.h>

namespace Engine {

// The desktop's mouse as a phone's finger, for playing the Android build's way on the desktop:
// while one of these lives, SDL's event filter turns the left button's press, the motion while it
// is held and its release into the finger events a touch screen sends (one finger, positions as
// fractions of the window), and drops every other mouse event and the keys, so the game sees
// touches only (a phone's screen has no full-screen key either). Closing the window still quits.
// One at a time; main thread.
class MouseAsTouch {
public:
  static constexpr SDL_TouchID TouchDevice = 1; // not SDL_MOUSE_TOUCHID: these are the game's own touches
  static constexpr SDL_FingerID Finger = 0;

  MouseAsTouch();
  ~MouseAsTouch();
  MouseAsTouch(const MouseAsTouch&) = delete;
  MouseAsTouch& operator=(const MouseAsTouch&) = delete;

  // Rewrites one event in place; false when it is dropped. `fingerDown` carries whether the
  // button is held between calls. The window's size comes from its id (without a window: the
  // application's screen size).
  static bool Convert(SDL_Event& event, bool& fingerDown);

private:
  static int Filter(void* self, SDL_Event* event);

  SDL_EventFilter mPreviousFilter = nullptr;
  void* mPreviousData = nullptr;
  bool mFingerDown = false;
};

} // namespace Engine
