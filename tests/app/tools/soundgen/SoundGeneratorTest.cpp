/*
 * Generates wave files from a small sound table in a temporary folder and reads them back to judge
 * the samples. A minimal reader turns each file into format fields and 16-bit samples, and the
 * tests then measure loudness, silence at the ends and the loop seam. The last test skips the
 * files and compares two generated effects in memory.
 */
#include "app/tools/soundgen/core/Sounds.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The zero defaults mark a file that could not be read: the format checks and the sample count
// then fail.
struct Wav {
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  std::vector<int16_t> samples;
};

// Puts the lowest byte first: the bytes 0x22 0x56 give 0x5622, which is 22050. The caller must
// make sure that all the bytes lie within the vector.
uint32_t Le(const std::vector<unsigned char>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i)
    v |= uint32_t(b[at + i]) << (8 * i);
  return v;
}

// Expects the plain layout with a 44-byte header directly followed by the samples, and reads the
// fields at fixed offsets.
Wav ReadWav(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wav wav;
  // The size test has to come first, since the comparisons after it read the first 16 bytes.
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt ")
    return wav;
  EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
  wav.format = static_cast<uint16_t>(Le(b, 20, 2));
  wav.channels = static_cast<uint16_t>(Le(b, 22, 2));
  wav.rate = Le(b, 24, 4);
  wav.bits = static_cast<uint16_t>(Le(b, 34, 2));
  const uint32_t bytes = Le(b, 40, 4);
  EXPECT_EQ(bytes + 44, b.size());
  // The cast to int16_t restores the sign, so 0xFFFF becomes -1. Testing i + 1 keeps an odd last
  // byte from reading past the end.
  for (size_t i = 44; i + 1 < b.size(); i += 2)
    wav.samples.push_back(static_cast<int16_t>(Le(b, i, 2)));
  return wav;
}

class SoundGeneratorTest : public ::testing::Test {
protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("soundgen-test-" + std::to_string(::getpid()));
    fs::create_directories(root / "txt");
    // The temporary stream closes at the end of this statement, so the table is on disk before the
    // generator reads it. The second column decides where each wave file goes below the output
    // folder.
    std::ofstream(root / "txt/Sound.txt") << "[\"\", \"PathFileName\", \"SoundType\", \"PlayCount\"]\n"
                                             "[\"Music_Forest\", \"Sound/Music_Forest\", \"0\", \"-1\"]\n"
                                             "[\"Button\", \"Sound/Button\", \"1\", \"1\"]\n"
                                             "[\"Hit_Bone\", \"Sound/Hit_Bone\", \"1\", \"1\"]\n"
                                             "[\"Cast_Unheard\", \"Sound/Cast_Unheard\", \"1\", \"1\"]\n";
    ASSERT_TRUE(SoundGen::GenerateSounds(root / "txt", root / "out"));
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(SoundGeneratorTest, EveryRowBecomesAnAudibleMono16BitWaveAtItsPath) {
  for (const char* id : {"Music_Forest", "Button", "Hit_Bone", "Cast_Unheard"}) {
    SCOPED_TRACE(id);
    const Wav wav = ReadWav(root / "out/Sound" / (std::string(id) + ".wav"));
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bits, 16);
    EXPECT_EQ(wav.rate, 22050u);
    // At 22050 samples a second, 1000 samples last about 45 ms.
    ASSERT_GT(wav.samples.size(), 1000u);
    int peak = 0;
    // A sample of -32768 counts as 32768, so clipping at either end of the range breaks the upper
    // limit.
    for (int16_t s : wav.samples)
      peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 8000);  // clearly audible
    EXPECT_LT(peak, 32767); // never clipped
  }
}

TEST_F(SoundGeneratorTest, EffectsStartAndEndInSilenceSoTheyNeverClick) {
  for (const char* id : {"Button", "Hit_Bone", "Cast_Unheard"}) {
    const Wav wav = ReadWav(root / "out/Sound" / (std::string(id) + ".wav"));
    ASSERT_FALSE(wav.samples.empty());
    // A limit of 200 is about 0.6 % of full scale.
    EXPECT_LT(std::abs(int(wav.samples.front())), 200) << id;
    EXPECT_LT(std::abs(int(wav.samples.back())), 200) << id;
  }
}

TEST_F(SoundGeneratorTest, MusicLoopsWithoutAJumpFromItsEndToItsStart) {
  const Wav wav = ReadWav(root / "out/Sound/Music_Forest.wav");
  ASSERT_GT(wav.samples.size(), 22050u * 8); // a loop of several bars
  // The seam must be no rougher than the music itself is anywhere.
  int roughest = 0;
  // Takes the largest step between neighbouring samples as the measure, since playing the loop
  // puts the last sample right before the first.
  for (size_t i = 1; i < wav.samples.size(); ++i)
    roughest = std::max(roughest, std::abs(int(wav.samples[i]) - int(wav.samples[i - 1])));
  const int seam = std::abs(int(wav.samples.front()) - int(wav.samples.back()));
  EXPECT_LE(seam, roughest);
  // The fixed limit, about 12 % of full scale, still catches a bad seam when the music itself has
  // a large jump.
  EXPECT_LT(seam, 4000);
}

TEST(SoundGenerator, DifferentSoundsOfAFamilyDiffer) {
  const SoundGen::Buffer a = SoundGen::MakeEffect("Hit_Bone");
  const SoundGen::Buffer b = SoundGen::MakeEffect("Hit_Wood");
  ASSERT_GT(a.Size(), 0u);
  double difference = 0;
  // Only the length both effects share is compared, so a difference in length alone does not pass.
  for (size_t i = 0; i < std::min(a.Size(), b.Size()); ++i)
    difference += std::abs(a[i] - b[i]);
  EXPECT_GT(difference, 1.0);
}

} // namespace
