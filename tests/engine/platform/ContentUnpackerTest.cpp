/*
 * Checks that packed content is copied to a folder once per stamp, and that faulty packing is
 * reported and retried. Pack writes the files and a manifest into one temporary folder; Unpack
 * runs the unpacker from there into a folder inside a second one. Whether a copy is needed depends
 * on the stamp in the manifest, so the tests change the stamp to play an update and repeat it to
 * play a later launch.
 */
#include "engine/platform/ContentUnpacker.h"

#include "engine/core/Log.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::ContentUnpacker;

// A packed data folder as android/data_manifest.py writes it, read through SDL as on the phone
// (there the names are relative to the APK's assets; here to `packed`).
class ContentUnpackerTest : public ::testing::Test {
protected:
  // Each manifest line gives the size in bytes and the name, as in "4 a.txt" for the text "four".
  // Files from an earlier call stay in the packed folder; just the manifest is replaced, so a test
  // that wants a file gone must remove it.
  void Pack(const std::vector<std::pair<std::string, std::string>>& files, const std::string& stamp) {
    std::string manifest = "stamp " + stamp + "\n";
    for (const auto& [name, text] : files) {
      std::filesystem::create_directories((packed.Path() / name).parent_path());
      TempFolder::WriteText(packed.Path() / name, text);
      manifest += std::to_string(text.size()) + " " + name + "\n";
    }
    TempFolder::WriteText(packed.Path() / ContentUnpacker::ManifestName, manifest);
  }
  // Builds a new unpacker each time, as a new launch would, so anything remembered between two
  // calls has to come from the disk.
  ContentUnpacker::Result Unpack() {
    return ContentUnpacker(packed.Path().string() + "/", target()).Unpack();
  }
  std::filesystem::path target() const { return unpacked.Path() / "content"; }

  TempFolder packed;
  TempFolder unpacked;
};

TEST_F(ContentUnpackerTest, CopiesEveryListedFileOnceUntilTheStampChanges) {
  // The second file starts with a zero byte, so its length of 10 is given explicitly; without it
  // the string would end up empty. It shows that bytes are copied unchanged, and its name that
  // non-ASCII paths work.
  Pack({{"StreamingAssets/GameConfig.txt", R"({"useSdk": false})"},
        {"Resources/Document/表格.bytes", std::string("\0\x01\x02 binary", 10)},
        {"fonts/DejaVuSans.ttf", "font"}},
       "aa11");
  EXPECT_EQ(Unpack(), ContentUnpacker::Result::Unpacked);
  EXPECT_EQ(TempFolder::ReadText(target() / "StreamingAssets/GameConfig.txt"), R"({"useSdk": false})");
  EXPECT_EQ(TempFolder::ReadText(target() / "Resources/Document/表格.bytes"),
            std::string("\0\x01\x02 binary", 10));
  EXPECT_EQ(TempFolder::ReadText(target() / "fonts/DejaVuSans.ttf"), "font");

  // Same stamp: the folder is used as it is (a later launch copies nothing).
  TempFolder::WriteText(target() / "fonts/DejaVuSans.ttf", "kept");
  EXPECT_EQ(Unpack(), ContentUnpacker::Result::AlreadyCurrent);
  EXPECT_EQ(TempFolder::ReadText(target() / "fonts/DejaVuSans.ttf"), "kept");

  // An update: the folder is made anew, so files the new version dropped do not linger.
  std::filesystem::remove(packed.Path() / "fonts/DejaVuSans.ttf");
  Pack({{"StreamingAssets/GameConfig.txt", R"({"useSdk": true})"}}, "bb22");
  EXPECT_EQ(Unpack(), ContentUnpacker::Result::Unpacked);
  EXPECT_EQ(TempFolder::ReadText(target() / "StreamingAssets/GameConfig.txt"), R"({"useSdk": true})");
  EXPECT_FALSE(std::filesystem::exists(target() / "fonts/DejaVuSans.ttf"));
  // The file under Resources still lies in the packed folder, but the new manifest does not list
  // it, so it must not be copied.
  EXPECT_FALSE(std::filesystem::exists(target() / "Resources"));
}

TEST_F(ContentUnpackerTest, FaultsAreLoggedWithTheFileAndTriedAgainNextLaunch) {
  struct Case {
    const char* what;
    std::string manifest; // written over the packed one; empty: no manifest at all
    const char* logged;   // part of the error line
  };
  // Each manifest has one fault. The packed a.txt holds 4 bytes, so "5 a.txt" fails on size alone,
  // and the bad paths carry a well-formed size so that the path is what gets refused.
  const std::vector<Case> cases = {
      {"no manifest", "", "data-manifest.txt cannot be read"},
      {"no stamp", "12 a.txt\n", "expected \"stamp <digits>\""},
      {"size not a number", "stamp 1\ntwelve a.txt\n", "expected \"<size> <path>\""},
      {"leaves the folder", "stamp 1\n4 ../outside.txt\n", "\"../outside.txt\", which is not a path inside"},
      {"absolute path", "stamp 1\n4 /etc/passwd\n", "\"/etc/passwd\", which is not a path inside"},
      {"empty part", "stamp 1\n4 a//b.txt\n", "not a path inside"},
      {"listed but missing", "stamp 1\n4 gone.txt\n", "gone.txt cannot be read"},
      {"size differs", "stamp 1\n5 a.txt\n", "a.txt holds 4 bytes; the manifest expects 5"},
  };
  for (const Case& c : cases) {
    // Packs afresh because the case before has overwritten or removed the manifest.
    Pack({{"a.txt", "four"}}, "1");
    if (c.manifest.empty()) {
      std::filesystem::remove(packed.Path() / ContentUnpacker::ManifestName);
    } else {
      TempFolder::WriteText(packed.Path() / ContentUnpacker::ManifestName, c.manifest);
    }
    // A new capture for each case, so an error logged by an earlier one cannot satisfy the check.
    Engine::Log::Capture log;
    EXPECT_EQ(Unpack(), ContentUnpacker::Result::Failed) << c.what;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.logged)) << c.what;
    // A stamp left behind by a failed run could make the next launch take the folder for current.
    EXPECT_FALSE(std::filesystem::exists(target() / ContentUnpacker::StampName)) << c.what;
    EXPECT_FALSE(std::filesystem::exists(packed.Path().parent_path() / "outside.txt")) << c.what;
  }
  // Mended packing: the next launch unpacks.
  Pack({{"a.txt", "four"}}, "1");
  // The stamp is "1", as in most of the failed cases, yet the result is Unpacked and not
  // AlreadyCurrent: a failure does not count as having unpacked that stamp.
  EXPECT_EQ(Unpack(), ContentUnpacker::Result::Unpacked);
  EXPECT_EQ(TempFolder::ReadText(target() / "a.txt"), "four");
}

} // namespace
