#pragma once

#include <cstdint>

// Plugs the start-up screens into the rooms that drive them: GameMain's first frame shows the
// logo (and the agreement when the build asks for one) and its Initialize plays the logo; the
// enter button's EnterGame removes the login screen; the return to login shows a new one; the
// start-up screens' texts come from the package texts; the game mode's video offers go to the
// platform module. Call once, before the start scene's first frame.
class StartupFlow {
public:
  static void Install();
  // Takes the steps out again (tests that build a second start scene).
  static void Uninstall();
  // A scene of the game did not load: on the next frame play is torn down and the login screen
  // comes back saying so; entering again starts afresh.
  static void ReturnToLoginAfterFailedLoad(int32_t sceneId);
};

// Registers the prefab types of the start-up and login screens. Safe to call more than once.
void RegisterLoginUiComponents();
