#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {
class MainLoop;
}

// The desktop's keys as shortcuts of the battle screen: each presses the screen's button through
// the code the button runs. Space attack, 1 to 6 the skill buttons, F automatic fight, C
// continuous attack, Q and E the first life and magic potion, M the home menu, Esc closes the
// topmost view (or the home menu). Walking is the screen's own: the keyboard axes add to its stick.
class BattleShortcuts {
public:
  struct Shortcut {
    const char* key;    // the key's name for the input room
    const char* button; // the battle screen's button name
  };
  static const Shortcut* Table(size_t& count);

  // Adds the key step to the loop's late update.
  void Attach(Engine::MainLoop& loop);
  // One frame of the keys.
  static void HandleKeys();
  // Closes the topmost shown view above the battle screen through its close button (a button on
  // an object whose name starts with "Close"), else removes it; with none, closes the home menu.
  // Whether something closed.
  static bool CloseTopView();

private:
  uint64_t mHook = 0;
};
