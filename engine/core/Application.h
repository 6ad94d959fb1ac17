#pragma once

#include "engine/core/Vector.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Engine {

enum class RuntimePlatform { LinuxPlayer, Android, Headless };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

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

  // The device's identifier is Engine::DeviceIdentifier (engine/prefs), kept crash-safe.
  //
  // The device's model name ("Linux desktop" unless the platform layer sets it; on Android the
  // phone's android.os.Build.MODEL).
  static std::string DeviceModel();
  static void SetDeviceModel(std::string model);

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

  // The part of the screen clear of notches and rounded corners, in pixels, origin at the
  // lower-left corner. Defaults to the whole screen.
  static Rect SafeArea();
  static void SetSafeArea(const Rect& area);

  // Whether the device can reach the internet and how (set by the platform layer).
  static NetworkReachability InternetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  // The system clipboard. Without a platform backend the text stays inside the process.
  static std::string SystemCopyBuffer();
  static void SetSystemCopyBuffer(const std::string& text);
  struct ClipboardBackend {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
  };
  // A window installs the real clipboard here; an empty backend goes back to the in-process one.
  static void SetClipboardBackend(ClipboardBackend backend);

  // Opens a web address in the system's browser. Only http:// and https:// addresses are
  // opened (the address comes from downloaded configuration); others are refused with an
  // error line. Headless runs only log the address. Returns whether it was handed over.
  static bool OpenURL(const std::string& url);
  // Replaces how addresses are opened (the Android bridge, tests); empty restores the default.
  static void SetOpenUrlHandler(std::function<void(const std::string&)> handler);

  static void Quit(int exitCode = 0);
  static bool IsQuitRequested();
  static int ExitCode();
  // Forgets a quit request (tests that run several loops in one process).
  static void ResetQuit();
};

} // namespace Engine
