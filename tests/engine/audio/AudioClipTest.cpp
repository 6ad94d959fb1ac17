/*
 * Decodes WAV data that a small writer puts together in memory, and checks samples, length and
 * error texts; then loads clips by asset path from a temporary resources folder. Decoding reports
 * a failure through a null clip and an optional error string. Loading by path also writes to the
 * log, but only for files that do not decode and paths that are refused, not for missing files.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/WavWriter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using Engine::AudioClip;

TEST(AudioClipTest, DecodesEverySupportedSampleFormatToSixteenBits) {
  struct Case {
    uint16_t tag;
    uint16_t bits;
    std::vector<uint8_t> sampleBytes; // one mono sample
    int16_t expected;
  };
  const float half = 0.5F;
  std::vector<uint8_t> halfFloat(4);
  std::memcpy(halfFloat.data(), &half, 4);
  // All formats end as signed 16-bit samples. Unsigned 8-bit has its middle at 128, so 0xC0 (192)
  // lies 64 above it and becomes 64 * 256 = 16384. Wider integers keep their top two bytes, so the
  // 0xFF at the bottom of the 24-bit sample is dropped. Float 0.5 is half of full scale, again
  // 16384.
  const Case cases[] = {
      {1, 8, {0xC0}, int16_t(0x40 << 8)},           // unsigned 8-bit, above the middle
      {1, 8, {0x00}, int16_t(-32768)},              // the lowest 8-bit value
      {1, 16, {0x34, 0x12}, int16_t(0x1234)},       // little-endian 16-bit
      {1, 16, {0x00, 0x80}, int16_t(-32768)},       // negative 16-bit
      {1, 24, {0xFF, 0x34, 0x12}, int16_t(0x1234)}, // the top two bytes of 24 bits
      {1, 32, {0, 0, 0xCD, 0xAB}, int16_t(0xABCD)}, // the top two bytes of 32 bits
      {3, 32, halfFloat, int16_t(16384)},           // float 0.5
  };
  for (const Case& c : cases) {
    WavWriter wav;
    wav.formatTag = c.tag;
    wav.bitsPerSample = c.bits;
    wav.data = c.sampleBytes;
    std::string error;
    auto clip = AudioClip::FromWav("x", wav.Bytes(), &error);
    ASSERT_NE(clip, nullptr) << c.bits << " bits: " << error;
    ASSERT_EQ(clip->Samples().size(), 1U) << c.bits;
    // The tolerance of 1 leaves room for rounding, for example when a float is scaled by 32767
    // instead of 32768.
    EXPECT_NEAR(clip->Samples()[0], c.expected, 1) << c.bits << " bits, format " << c.tag;
  }
}

TEST(AudioClipTest, LengthComesFromFramesRateAndChannels) {
  WavWriter wav;
  wav.channels = 2;
  wav.frequency = 22050;
  // 11025 frames at 22050 per second last half a second. A frame holds one sample for each
  // channel, so stereo does not change the length.
  wav.Silence(11025);
  auto clip = AudioClip::FromWav("stereo", wav.Bytes());
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Frequency(), 22050);
  EXPECT_EQ(clip->FrameCount(), 11025U);
  EXPECT_FLOAT_EQ(clip->Length(), 0.5F);
  EXPECT_EQ(clip->Name(), "stereo");

  // A trailing half frame is not a frame.
  wav.data.push_back(0);
  EXPECT_EQ(AudioClip::FromWav("odd", wav.Bytes())->FrameCount(), 11025U);
}

TEST(AudioClipTest, RefusesWhatIsNotAPcmWaveAndSaysWhatItExpected) {
  WavWriter good;
  good.Silence(4);
  // Each variant copies the good file and spoils a single field, so the refusal can only come from
  // that field.
  WavWriter adpcm = good;
  adpcm.formatTag = 2;
  WavWriter twelveBits = good;
  twelveBits.bitsPerSample = 12;
  WavWriter noChannels = good;
  noChannels.channels = 0;
  std::vector<uint8_t> notRiff = good.Bytes();
  notRiff[0] = 'X';
  const std::pair<std::vector<uint8_t>, std::string> cases[] = {
      {{}, "RIFF/WAVE header"},
      {notRiff, "RIFF/WAVE header"},
      {good.Bytes(false, true), "\"fmt \" chunk"},
      {good.Bytes(true, false), "\"data\" chunk"},
      {adpcm.Bytes(), "expected PCM samples"},
      {twelveBits.Bytes(), "expected PCM samples"},
      {noChannels.Bytes(), "one or more channels"},
  };
  for (const auto& [bytes, expected] : cases) {
    // Declared inside the loop so that the text of an earlier case cannot satisfy this one.
    std::string error;
    EXPECT_EQ(AudioClip::FromWav("bad", bytes, &error), nullptr) << expected;
    EXPECT_NE(error.find(expected), std::string::npos) << "error was: " << error;
  }
}

namespace {

class AudioClipFolderTest : public testing::Test {
protected:
  void SetUp() override {
    // The process id in the name keeps test runs that overlap from sharing a folder.
    mFolder = std::filesystem::temp_directory_path() / ("tarn-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(mFolder / "Sound");
    // Has to be read before the next line replaces it, as TearDown puts it back for the tests that
    // follow.
    mOldResources = Engine::Application::ResourcesPath();
    Engine::Application::SetResourcesPath(mFolder);
  }
  void TearDown() override {
    Engine::Application::SetResourcesPath(mOldResources);
    std::filesystem::remove_all(mFolder);
  }
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
    std::ofstream out(mFolder / relative, std::ios::binary);
    // An unformatted write in binary mode stores the bytes unchanged; the stream flushes and
    // closes when it leaves scope, so the file is ready to load.
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  std::filesystem::path mFolder;
  std::filesystem::path mOldResources;
};

} // namespace

TEST_F(AudioClipFolderTest, LoadsTheWavFileOfAnAssetPath) {
  WavWriter wav;
  // 250 frames are expected to last 0.25 s below, which relies on the writer's default rate of
  // 1000 frames per second.
  wav.Silence(250);
  Write("Sound/Button.wav", wav.Bytes());
  auto clip = AudioClip::Load("Sound/Button");
  ASSERT_NE(clip, nullptr);
  // The clip is named after the last part of the path, without folder or extension.
  EXPECT_EQ(clip->Name(), "Button");
  EXPECT_FLOAT_EQ(clip->Length(), 0.25F);
}

TEST_F(AudioClipFolderTest, MissingFilesAreQuietAndBadOnesOrOutsidePathsAreLogged) {
  // The file exists but holds four bytes that are no WAV header, so the load fails in decoding and
  // not in finding it.
  Write("Sound/Broken.wav", {'n', 'o', 'p', 'e'});
  Engine::Log::Capture capture;
  std::string error;

  // The caller learns the missing file's name from the error string, while the log stays empty.
  EXPECT_EQ(AudioClip::Load("Sound/Nothing", &error), nullptr);
  EXPECT_NE(error.find("Nothing.wav"), std::string::npos) << error;
  EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0U) << "a missing clip is the caller's to report";

  EXPECT_EQ(AudioClip::Load("Sound/Broken"), nullptr);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Broken.wav does not decode: expected a RIFF/WAVE"));

  for (const char* outside : {"../Sound/Button", "/etc/passwd", ""}) {
    // Removes the message of the previous path, so each one must be refused with its own.
    capture.Clear();
    EXPECT_EQ(AudioClip::Load(outside), nullptr) << outside;
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "refused clip path")) << outside;
  }
}
