#pragma once

#include "game/Package/AssetManager/AssetSource.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The command line of the game:
//   game [--headless | --screenshot FILE] [--seconds N] [--seed S] [--autoplay] [--data-root DIR]
//        [--persistent DIR] [--report FILE] [--scene ID] [--view NAME] [--gallery FILE] [--user-agreement]
//        [--platform linux|android] [--asset-source package|bundles]
struct GameOptions {
  // Which platform's behaviour the game follows. Android on the desktop: touch input only (the
  // mouse acts as a finger), the Android branches of the game, a phone-shaped screen.
  enum class Platform { Linux, Android };

  bool headless = false;               // no window, no sound, virtual clock
  std::optional<double> seconds;       // how long to run; a window runs until closed without it
  std::optional<uint32_t> seed;        // the random seed of the run
  bool autoplay = false;               // enter the game by itself once start-up allows it
  std::filesystem::path screenshot;    // draw offscreen on the virtual clock and write the last frame here
  std::filesystem::path dataRoot;      // holds Resources/ and StreamingAssets/; empty: the default
  std::filesystem::path persistentDir; // saved games and preferences; empty: the platform's folder
  std::filesystem::path reportFile;    // with --autoplay: the per-minute economy table
  std::optional<int32_t> sceneId;      // the scene the hero goes to at once on entering the game
  std::string view;                    // a view-table name to open once the game is entered
  std::filesystem::path gallery;       // draw every view that has a template into this PNG sheet
  bool userAgreement = false;          // the build asks for the user agreement before the logo
  Platform platform = Platform::Linux;
  std::optional<AssetSource> assetSource; // where the assets come from instead of GameConfig.txt's choice
  bool help = false;

  // Reads the arguments after the program name; nullopt with the reason in `error`.
  static std::optional<GameOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
  static const char* Usage();
};
