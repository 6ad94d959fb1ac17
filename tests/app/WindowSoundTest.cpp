#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace window_sound_test {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

size_t CountLines(const std::string& text, const std::string& needle) {
  size_t count = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
    ++count;
  }
  return count;
}

// The game's window on a virtual X display, with SDL's audio going to a driver of the test's
// choosing; the disk driver writes every mixed sample to a file.
class WindowSound : public ::testing::Test {
protected:
  void SetUp() override {
    if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v Xvfb >/dev/null 2>&1") != 0) {
      GTEST_SKIP()
          << "Xvfb is not installed (scripts/setup.sh installs it): the window's sound is not checked";
    }
    folder = fs::temp_directory_path() / ("tarn-window-sound-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "persistent");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  int RunWindow(const std::string& audioDriver, double seconds) {
    const fs::path game = fs::path(TARN_BINARY_DIR) / "bin" / "game";
    // The display's own libraries (X11, its GL drivers, D-Bus) keep a little memory to the end
    // of the process; a sanitizer build would report it as the game's. The test is about sound.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=" + audioDriver +
                                " SDL_DISKAUDIOFILE='" + (folder / "audio.raw").string() +
                                "' DISPLAY= WAYLAND_DISPLAY= xvfb-run -a -s '-screen 0 1920x1080x24' '" +
                                game.string() + "' --seconds " + std::to_string(seconds) + " --persistent '" +
                                (folder / "persistent").string() + "' >'" + (folder / "out.txt").string() +
                                "' 2>'" + (folder / "err.txt").string() + "' </dev/null";
    const int status = std::system(command.c_str());
    err = ReadWhole(folder / "err.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path folder;
  std::string err;
};

TEST_F(WindowSound, FiveSecondsOfTheWindowWriteTheMusicToTheDevice) {
  ASSERT_EQ(RunWindow("disk", 5.0), 0) << err;
  EXPECT_NE(err.find("Audio: 44100 Hz"), std::string::npos) << err;
  const std::string bytes = ReadWhole(folder / "audio.raw");
  // Signed 16-bit stereo at 44100 Hz: about five seconds of it.
  ASSERT_GE(bytes.size(), size_t{44100 * 4 * 4}) << "the device wrote too little";
  size_t audible = 0;
  const size_t samples = bytes.size() / 2;
  for (size_t i = 0; i < samples; ++i) {
    const auto low = static_cast<uint8_t>(bytes[i * 2]);
    const auto high = static_cast<uint8_t>(bytes[i * 2 + 1]);
    const auto sample = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
    if (sample > 64 || sample < -64) {
      ++audible;
    }
  }
  // Start-up and the tables take a moment before the town's music starts: a quarter second of sound is
  // enough.
  EXPECT_GT(audible, size_t{44100 * 2 / 4}) << audible << " of " << samples << " samples are above silence";
}

TEST_F(WindowSound, WithoutAnAudioDeviceTheWindowWarnsOnceAndPlaysOnSilently) {
  ASSERT_EQ(RunWindow("no-such-driver", 1.0), 0) << err;
  EXPECT_EQ(CountLines(err, "[Warning] Audio:"), 1U) << err;
  EXPECT_NE(err.find("sounds stay silent"), std::string::npos) << err;
  EXPECT_EQ(err.find("[Error]"), std::string::npos) << err;
}

} // namespace window_sound_test
