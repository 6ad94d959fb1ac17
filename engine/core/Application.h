#pragma once

#include <filesystem>
#include <string>

namespace Engine {

enum class RuntimePlatform { LinuxPlayer, Android, Headless };

// Process-wide facts about the running application and device.
class Application {
public:
  // Where saved games, preferences and the log live. Defaults to
  // $XDG_DATA_HOME/tarn (or ~/.local/share/tarn); tests point it elsewhere.
  static const std::filesystem::path& PersistentDataPath();
  static void SetPersistentDataPath(const std::filesystem::path& path);

  // The read-only folder that holds GameConfig.txt and asset bundles.
  static const std::filesystem::path& StreamingAssetsPath();
  static void SetStreamingAssetsPath(const std::filesystem::path& path);

  // The packaged resources folder (assets/Resources), the root of asset paths.
  static const std::filesystem::path& ResourcesPath();
  static void SetResourcesPath(const std::filesystem::path& path);

  // A device identifier that stays the same across launches: made once at
  // random and kept in the persistent folder ("device-id").
  static std::string DeviceUniqueIdentifier();
  static std::string DeviceModel();

  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform platform);

  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static bool RunInBackground();
  static void SetRunInBackground(bool run);
  // Seconds before the screen dims; NeverSleep keeps it awake.
  static constexpr int NeverSleep = -1;
  static int SleepTimeout();
  static void SetSleepTimeout(int seconds);

  // Screen size in pixels (the window's, or the design size headless).
  static int ScreenWidth();
  static int ScreenHeight();
  static void SetScreenSize(int width, int height);

  static void Quit(int exitCode = 0);
  static bool IsQuitRequested();
  static int ExitCode();
  // Forgets a quit request (tests that run several loops in one process).
  static void ResetQuit();
};

} // namespace Engine
