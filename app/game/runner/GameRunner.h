#pragma once

#include "app/game/runner/GameOptions.h"
#include "engine/core/Handle.h"

#include <filesystem>

class GameMain;

namespace Engine {
class MainLoop;
}

// Runs the game from the command line: prepares the folders, builds the start
// scene around GameMain and runs the main loop, in a window or headless.
class GameRunner {
public:
  // How long a run without --seconds lasts when there is no window to close.
  static constexpr double DefaultHeadlessSeconds = 10.0;

  GameRunner(GameOptions options, std::filesystem::path executablePath);

  // The process's exit code: 0, or 1 when the configuration did not load.
  int Run();

private:
  void PrepareFolders();
  std::filesystem::path DefaultDataRoot() const;
  void BuildStartScene(Engine::MainLoop& loop);
  // Per-frame watch: stops a run whose start-up failed; enters the game for --autoplay.
  void WatchStartUp(Engine::MainLoop& loop);
  int RunHeadless();
  int RunWindow();
  int Report(bool printSummary) const;

  GameOptions mOptions;
  std::filesystem::path mExecutablePath;
  Engine::Handle<GameMain> mGameMain; // the start scene's root component
  bool mEnteredGame = false;
};
