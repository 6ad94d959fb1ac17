#pragma once

#include <functional>
#include <string>
#include <vector>

// The screens the battle screen's head button and home menu open. A screen that is not built yet
// has no opener, and its button shows a tip saying so.
struct HomeMenuScreen {
  std::string button;         // the battle screen's button name
  std::string nameKey;        // Localization id of the screen's name, for the tip
  std::function<void()> open; // opens the screen; empty while it does not exist
};

const std::vector<HomeMenuScreen>& HomeMenuScreens();
// Opens the screen of that button, or shows the tip; false for a name that is no screen's.
bool OpenHomeMenuScreen(const std::string& button);
