/*
 * Keeps the process-wide settings and requests in one ApplicationState, which the static methods
 * of Application read and write. Most of them touch a single field and trigger nothing else. The
 * steps with logic of their own are the default data path, the safe area, the clipboard that can
 * be handed to a backend, and OpenURL, which picks between a handler, a log line and the desktop's
 * opener.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace Engine {

namespace {

struct ApplicationState {
  std::filesystem::path persistentDataPath;
  std::filesystem::path streamingAssetsPath;
  std::filesystem::path resourcesPath;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string deviceModel = "Linux desktop";
  int targetFrameRate = -1;
  bool runInBackground = false;
  int sleepTimeout = 0;
  int screenWidth = 1920;
  int screenHeight = 1080;
  bool quitRequested = false;
  int exitCode = 0;
  bool hasSafeArea = false; // otherwise the whole screen
  Rect safeArea;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string clipboard; // the in-process clipboard
  Application::ClipboardBackend clipboardBackend;
  std::function<void(const std::string&)> openUrlHandler;
};

// Built at the first call, so code that runs during static initialization can use it too. The path
// getters return references into this object, so a later setter changes what such a reference
// shows.
ApplicationState& State() {
  static ApplicationState state;
  return state;
}

// An empty variable counts as unset. XDG_DATA_HOME=/data gives /data/tarn; otherwise HOME=/home/u
// gives /home/u/.local/share/tarn; with neither, the temporary folder is used. The folder is not
// created here.
std::filesystem::path DefaultPersistentPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "tarn";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "tarn";
  }
  return std::filesystem::temp_directory_path() / "tarn";
}

bool IsWebAddress(const std::string& url) {
  auto startsWith = [&](const char* prefix) {
    const std::string p(prefix);
    if (url.size() <= p.size()) {
      return false;
    }
    for (size_t i = 0; i < p.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) {
        return false;
      }
    }
    return true;
  };
  return startsWith("http://") || startsWith("https://");
}

// The desktop's opener, started without a shell so the address is one plain argument.
void OpenWithDesktop(const std::string& url) {
  // argv takes writable char pointers, so both texts are copied into local strings that last until
  // the spawn call returns.
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (error != 0) {
    Log::ErrorF("Could not open {} in the browser: xdg-open did not start (error {})", url, error);
    return;
  }
  // A finished child stays a zombie until it is waited for. The detached thread does that without
  // holding up the caller, and takes the pid by value because this function returns first. The
  // exit status is not looked at.
  std::thread([child] {
    int status = 0;
    waitpid(child, &status, 0);
  }).detach();
}

} // namespace

const std::filesystem::path& Application::PersistentDataPath() {
  ApplicationState& state = State();
  // Worked out at the first read and then kept, so later changes to the environment have no
  // effect. Setting an empty path brings the default back at the next read.
  if (state.persistentDataPath.empty()) {
    state.persistentDataPath = DefaultPersistentPath();
  }
  return state.persistentDataPath;
}

void Application::SetPersistentDataPath(const std::filesystem::path& path) {
  State().persistentDataPath = path;
}

// Unlike the persistent path, this one and ResourcesPath have no default and stay empty until set.
const std::filesystem::path& Application::StreamingAssetsPath() {
  return State().streamingAssetsPath;
}

void Application::SetStreamingAssetsPath(const std::filesystem::path& path) {
  State().streamingAssetsPath = path;
}

const std::filesystem::path& Application::ResourcesPath() {
  return State().resourcesPath;
}

void Application::SetResourcesPath(const std::filesystem::path& path) {
  State().resourcesPath = path;
}

std::string Application::DeviceModel() {
  return State().deviceModel;
}

void Application::SetDeviceModel(std::string model) {
  State().deviceModel = std::move(model);
}

RuntimePlatform Application::Platform() {
  return State().platform;
}

void Application::SetPlatform(RuntimePlatform platform) {
  State().platform = platform;
}

int Application::TargetFrameRate() {
  return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  State().targetFrameRate = framesPerSecond;
}

bool Application::RunInBackground() {
  return State().runInBackground;
}

void Application::SetRunInBackground(bool run) {
  State().runInBackground = run;
}

int Application::SleepTimeout() {
  return State().sleepTimeout;
}

void Application::SetSleepTimeout(int seconds) {
  State().sleepTimeout = seconds;
}

int Application::ScreenWidth() {
  return State().screenWidth;
}

int Application::ScreenHeight() {
  return State().screenHeight;
}

void Application::SetScreenSize(int width, int height) {
  State().screenWidth = width;
  State().screenHeight = height;
}

// Until SetSafeArea is called the area follows the screen size: 1920 by 1080 gives a rectangle
// from 0, 0 that is 1920 wide and 1080 high.
Rect Application::SafeArea() {
  const ApplicationState& state = State();
  if (state.hasSafeArea) {
    return state.safeArea;
  }
  return {0.0F, 0.0F, static_cast<float>(state.screenWidth), static_cast<float>(state.screenHeight)};
}

// From here on the given area stands as it is; a later SetScreenSize does not adjust it, so a new
// size needs a new area.
void Application::SetSafeArea(const Rect& area) {
  State().safeArea = area;
  State().hasSafeArea = true;
}

NetworkReachability Application::InternetReachability() {
  return State().reachability;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
  State().reachability = reachability;
}

std::string Application::SystemCopyBuffer() {
  const ApplicationState& state = State();
  return state.clipboardBackend.get ? state.clipboardBackend.get() : state.clipboard;
}

// Text given to a backend is not kept in the in-process clipboard as well, so it is gone from here
// once that backend is removed.
void Application::SetSystemCopyBuffer(const std::string& text) {
  ApplicationState& state = State();
  if (state.clipboardBackend.set) {
    state.clipboardBackend.set(text);
  } else {
    state.clipboard = text;
  }
}

void Application::SetClipboardBackend(ClipboardBackend backend) {
  State().clipboardBackend = std::move(backend);
}

// The address check comes before every route, so an installed handler also sees only web
// addresses. True means the address was accepted; it is returned in headless runs and when
// xdg-open fails to start as well.
bool Application::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::ErrorF("Not opening \"{}\": only http:// and https:// addresses are opened in the browser", url);
    return false;
  }
  ApplicationState& state = State();
  if (state.openUrlHandler) {
    state.openUrlHandler(url);
  } else if (state.platform == RuntimePlatform::Headless) {
    Log::InfoF("Open URL (headless, not opened): {}", url);
  } else {
    OpenWithDesktop(url);
  }
  return true;
}

// An empty handler returns OpenURL to choosing by platform.
void Application::SetOpenUrlHandler(std::function<void(const std::string&)> handler) {
  State().openUrlHandler = std::move(handler);
}

// Only records the request; nothing stops until a caller reads IsQuitRequested. A second call
// replaces the exit code.
void Application::Quit(int exitCode) {
  State().quitRequested = true;
  State().exitCode = exitCode;
}

bool Application::IsQuitRequested() {
  return State().quitRequested;
}

int Application::ExitCode() {
  return State().exitCode;
}

// Clears the code along with the request, so a later run in the same process does not report the
// earlier result.
void Application::ResetQuit() {
  State().quitRequested = false;
  State().exitCode = 0;
}

} // namespace Engine
