// The game's entry on Android phones. SDL's Java side (org.libsdl.app.SDLActivity) loads
// libSDL2.so and libmain.so and calls SDL_main on a thread of its own: the game's main thread.
#include "app/game/runner/GameOptions.h"
#include "app/game/runner/GameRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidDevice.h"
#include "engine/platform/ContentUnpacker.h"

#include <SDL.h>
#include <SDL_main.h>
#include <android/log.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>

namespace {

constexpr const char* LogTag = "Tarn";

// The engine writes its log to standard error, which Android drops; a pipe turns each line into
// a line of the system log (adb logcat -s Tarn).
void SendStandardErrorToSystemLog() {
  int ends[2];
  if (pipe(ends) != 0) {
    __android_log_write(ANDROID_LOG_WARN, LogTag, "No pipe for the game's log: it goes unseen");
    return;
  }
  setvbuf(stderr, nullptr, _IOLBF, 0);
  setvbuf(stdout, nullptr, _IOLBF, 0);
  dup2(ends[1], STDERR_FILENO);
  dup2(ends[1], STDOUT_FILENO);
  close(ends[1]);
  std::thread([reading = ends[0]] {
    std::string line;
    char buffer[1024];
    for (ssize_t got = 0; (got = read(reading, buffer, sizeof buffer)) > 0;) {
      for (ssize_t i = 0; i < got; ++i) {
        if (buffer[i] != '\n') {
          line.push_back(buffer[i]);
          continue;
        }
        // The engine's lines start with their level: "[Error] …", "[Warning] …", "[Info] …".
        const int priority = line.rfind("[Error]", 0) == 0     ? ANDROID_LOG_ERROR
                             : line.rfind("[Warning]", 0) == 0 ? ANDROID_LOG_WARN
                                                               : ANDROID_LOG_INFO;
        __android_log_write(priority, LogTag, line.c_str());
        line.clear();
      }
    }
  }).detach();
}

} // namespace

int main(int argc, char* argv[]) {
  (void)argc;
  (void)argv;
  SendStandardErrorToSystemLog();
  const std::filesystem::path files = Engine::AndroidDevice::InternalStoragePath();
  if (files.empty()) {
    return 1;
  }
  Engine::AndroidDevice::Configure();
  // The APK's assets (android/build.sh packs the data folder, the fonts and the certificate
  // authorities) become the content folder; android/build.sh gives libcurl the place of its
  // certificate file there.
  const std::filesystem::path content = files / "content";
  if (Engine::ContentUnpacker("", content).Unpack() == Engine::ContentUnpacker::Result::Failed) {
    return 1; // logged with the file and the reason
  }
  GameOptions options;
  options.platform = GameOptions::Platform::Android;
  options.dataRoot = content;
  options.persistentDir = files; // saved games, preferences and the device id: the app's own folder
  return GameRunner(std::move(options), {}).Run();
}
