#pragma once

#include "app/game/runner/AutoplayHand.h"

#include <string>

// What an automatic run does on the start-up screens, with a finger on the screens a player
// sees: it agrees when the agreement asks, closes a notice that came up over the login screen,
// and presses the enter button once it shows. A run whose saved game does not load (the login
// screen says so) cannot go on and quits with exit code 1.
class StartupAutoplay {
public:
  // Once a late frame until the game is entered: looks at the screens and moves the finger.
  void Step();

  int64_t TapsDone() const { return mHand.TapsDone(); }

private:
  // Queues a tap on the object when the finger is free and the object is drawn; true when queued.
  bool TapIfDrawn(Engine::GameObject* object);

  AutoplayHand mHand;
  bool mQuit = false; // the run was told to stop
};
