#pragma once

#include <cstdint>

namespace Engine {
class MainLoop;
}

// The player's hand in a window: walking with the keyboard axes or the stick, Space for a plain
// attack, 1 to 6 for the hero's shown skills, F to switch the automatic fight, and the hero's life,
// magic and experience drawn as plain bars at the top left. Taps on the map reach the
// game scene through the input room.
class WindowPlay {
public:
  static constexpr float AxisThreshold = 0.5F; // how far an axis must lean to walk that way

  // Adds the input step (after the world's update) and the bars (in the draw phase).
  void Attach(Engine::MainLoop& loop);
  // One frame of the player's keys (also used by tests with injected key events).
  static void HandleInput();
  static void DrawBars();

private:
  uint64_t mInputHook = 0;
  uint64_t mDrawHook = 0;
};
