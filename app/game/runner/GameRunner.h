#pragma once

#include "app/game/runner/AutoPlayer.h"
#include "app/game/runner/GameOptions.h"
#include "app/game/runner/StartupAutoplay.h"
#include "engine/core/Handle.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

class GameDocumentLoader;
class GameMain;

namespace Engine {
class FolderLock;
class MainLoop;
class OffscreenTarget;
} // namespace Engine

// Runs the game from the command line: prepares the folders, builds the start
// scene around GameMain and runs the main loop, in a window or headless.
class GameRunner {
public:
  // How long a run without --seconds lasts when there is no window to close.
  static constexpr double DefaultHeadlessSeconds = 10.0;
  // How long a screenshot run lasts without --seconds before its last frame is written.
  static constexpr double DefaultScreenshotSeconds = 1.0;

  GameRunner(GameOptions options, std::filesystem::path executablePath);
  ~GameRunner();
  GameRunner(const GameRunner&) = delete;
  GameRunner& operator=(const GameRunner&) = delete;

  // The process's exit code: 0, or 1 when the configuration did not load.
  int Run();

private:
  void PrepareFolders();
  std::filesystem::path DefaultDataRoot() const;
  void BuildStartScene(Engine::MainLoop& loop);
  // The scene camera, the scene switcher and the game world; the automatic player with --autoplay.
  void BuildWorld(Engine::MainLoop& loop);
  // The interface root (InterfaceRoot); every view shown is noted for the autoplay summary.
  void BuildInterface(Engine::MainLoop& loop);
  // Saves, writes the report and prints the summary of an automatic run.
  void FinishAutoplay();
  // Per-frame watch: stops a run whose start-up failed; plays the start-up screens for --autoplay.
  void WatchStartUp(Engine::MainLoop& loop);
  // With --view: opens that view once the game is entered (ViewShowcase).
  void OpenRequestedView();
  // Notes the entering of the game, however it came.
  EventHandler<> EnteredGameHandler();
  // Logs how long the launch took to the login screen's normal state (tables loaded, enter shown).
  EventHandler<> LoginReadyHandler();
  // Applies --asset-source to the configuration as it arrives.
  EventHandler<const GameConfigData*> ConfigLoadedHandler();
  // With --scene: the hero goes straight to that scene once the game is entered.
  void GoToRequestedScene();
  // Android's phone with --platform android (on the desktop), else the window's or headless platform.
  bool DesktopAndroid() const;
  void UsePlatform(bool window, int screenWidth, int screenHeight);
  void DrawPhoneNotch(Engine::MainLoop& loop) const;
  int RunHeadless();
  int RunWindow();
  // Offscreen at the design size on the virtual clock, the start scene built: `play` runs the loop
  // and writes its picture to `output`; returns its exit code.
  int RunOffscreen(const std::filesystem::path& output,
                   const std::function<int(Engine::MainLoop&, Engine::OffscreenTarget&)>& play);
  int RunScreenshot();
  // --gallery: every view with a template, drawn into one sheet (UiGallery).
  int RunGallery();
  // Prints the summary line under this name (none when null); returns the exit code.
  int Report(const char* runName) const;

  GameOptions mOptions;
  std::chrono::steady_clock::time_point mLaunchTime = std::chrono::steady_clock::now();
  std::filesystem::path mExecutablePath;
  Engine::Handle<GameMain> mGameMain;                  // the start scene's root component
  std::unique_ptr<GameDocumentLoader> mDocumentLoader; // the start scene's table loader
  std::unique_ptr<AutoPlayer> mAutoPlayer;             // with --autoplay
  std::unique_ptr<Engine::FolderLock> mFolderLock;     // this process owns the saved games' folder
  StartupAutoplay mStartupAutoplay;                    // with --autoplay: the finger on the start-up screens
  bool mEnteredGame = false;
  bool mViewOpened = false; // --view was handled
};
