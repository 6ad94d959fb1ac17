#include "engine/core/Application.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <random>

namespace Engine {

namespace {

struct ApplicationState {
  std::filesystem::path persistentDataPath;
  std::filesystem::path streamingAssetsPath;
  std::filesystem::path resourcesPath;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  int targetFrameRate = -1;
  bool runInBackground = false;
  int sleepTimeout = 0;
  int screenWidth = 1920;
  int screenHeight = 1080;
  bool quitRequested = false;
  int exitCode = 0;
};

ApplicationState& State() {
  static ApplicationState state;
  return state;
}

std::filesystem::path DefaultPersistentPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "tarn";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "tarn";
  }
  return std::filesystem::temp_directory_path() / "tarn";
}

std::string MakeDeviceId() {
  std::random_device device;
  std::mt19937_64 generator((static_cast<uint64_t>(device()) << 32) ^ device());
  static constexpr char Hex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) {
    id.push_back(Hex[generator() & 15U]);
  }
  return id;
}

} // namespace

const std::filesystem::path& Application::PersistentDataPath() {
  ApplicationState& state = State();
  if (state.persistentDataPath.empty()) {
    state.persistentDataPath = DefaultPersistentPath();
  }
  return state.persistentDataPath;
}

void Application::SetPersistentDataPath(const std::filesystem::path& path) {
  State().persistentDataPath = path;
}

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

std::string Application::DeviceUniqueIdentifier() {
  const std::filesystem::path file = PersistentDataPath() / "device-id";
  {
    std::ifstream in(file);
    std::string id;
    if (in && std::getline(in, id) && !id.empty()) {
      return id;
    }
  }
  std::string id = MakeDeviceId();
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::trunc);
  out << id << '\n';
  if (!out) {
    Log::ErrorF("Could not store the device identifier in {}", file.string());
  }
  return id;
}

std::string Application::DeviceModel() {
  return "Linux desktop";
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

void Application::ResetQuit() {
  State().quitRequested = false;
  State().exitCode = 0;
}

} // namespace Engine
