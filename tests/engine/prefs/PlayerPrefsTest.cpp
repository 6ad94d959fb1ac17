/*
 * Changes, saves and damages the preferences file and checks what a reload then reads. PlayerPrefs
 * is used through static calls and keeps its values between them, so the fixture points it at a
 * fresh folder and reloads before and after each test. Reload also plays the part of a new launch:
 * it drops what is in memory and reads the disk. The file has a backup, which holds the save
 * before, and a broken file is set aside at the next save; several tests depend on that order.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/SafeFile.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/engine/prefs/TimeLimit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>

using Engine::LogLevel;
using Engine::PlayerPrefs;
using Engine::SafeFile;

namespace {

class PlayerPrefsTest : public testing::Test {
protected:
  void SetUp() override {
    // The path comes first, since Reload reads from the folder that is set at that moment.
    Engine::Application::SetPersistentDataPath(mFolder.Path());
    PlayerPrefs::Reload();
  }
  // Drops unsaved values so that they do not reach the next test; the folder still exists here.
  void TearDown() override { PlayerPrefs::Reload(); }

  // What a later launch of the game would read.
  static void Relaunch() { PlayerPrefs::Reload(); }

  TempFolder mFolder;
};

} // namespace

TEST_F(PlayerPrefsTest, FreshDeviceReadsDefaultsAndWritesNothing) {
  EXPECT_FALSE(PlayerPrefs::HasKey("MusicValue"));
  EXPECT_EQ(PlayerPrefs::GetInt("UserAgreement"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("UserAgreement", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("MusicValue", 1.0F), 1.0F);
  EXPECT_EQ(PlayerPrefs::GetString("AccountInfo0"), "");
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath())) << "nothing changed, nothing written";
}

TEST_F(PlayerPrefsTest, ValuesSurviveARelaunchOnlyAfterSave) {
  PlayerPrefs::SetInt("UserAgreement", 1);
  PlayerPrefs::SetFloat("MusicValue", 0.3F);
  PlayerPrefs::SetString("AccountInfo0", "账号 one");
  PlayerPrefs::SetInt("Big", INT32_MIN);
  Relaunch();
  EXPECT_FALSE(PlayerPrefs::HasKey("UserAgreement")) << "unsaved changes are not on disk";

  PlayerPrefs::SetInt("UserAgreement", 1);
  PlayerPrefs::SetFloat("MusicValue", 0.3F);
  PlayerPrefs::SetString("AccountInfo0", "账号 one");
  PlayerPrefs::SetInt("Big", INT32_MIN);
  ASSERT_TRUE(PlayerPrefs::Save());
  Relaunch();
  EXPECT_EQ(PlayerPrefs::GetInt("UserAgreement"), 1);
  // 0.3 has no exact binary form, so an exact match means the file keeps enough digits to restore
  // the same float.
  EXPECT_EQ(PlayerPrefs::GetFloat("MusicValue"), 0.3F);
  EXPECT_EQ(PlayerPrefs::GetString("AccountInfo0"), "账号 one");
  EXPECT_EQ(PlayerPrefs::GetInt("Big"), INT32_MIN);
}

TEST_F(PlayerPrefsTest, AKeyHoldsOneKindAndOtherKindsReadTheDefault) {
  PlayerPrefs::SetFloat("k", 0.5F);
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
  PlayerPrefs::SetInt("k", 4);
  EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.0F), -1.0F);
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 4);
  ASSERT_TRUE(PlayerPrefs::Save());
  Relaunch();
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 4);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllReachTheDisk) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Removing a key has to count as a change, or Save would write nothing and "a" would come back.
  PlayerPrefs::DeleteKey("a");
  ASSERT_TRUE(PlayerPrefs::Save());
  Relaunch();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));
  PlayerPrefs::DeleteAll();
  ASSERT_TRUE(PlayerPrefs::Save());
  Relaunch();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, TextsThatAreNotUtf8AndNonFiniteFloatsDoNotBreakTheFile) {
  Engine::Log::Capture capture;
  PlayerPrefs::SetString("bytes", std::string("a\xff\xfe", 3));
  PlayerPrefs::SetFloat("nan", std::nanf(""));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not a finite number"));
  EXPECT_FALSE(PlayerPrefs::HasKey("nan"));
  ASSERT_TRUE(PlayerPrefs::Save());
  Relaunch();
  // Each bad byte becomes U+FFFD, which is three bytes in UTF-8, so the text grows from 3 bytes to
  // 7.
  EXPECT_EQ(PlayerPrefs::GetString("bytes"), "a\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(PlayerPrefsTest, BrokenFileFallsBackToBackupAndIsKeptAsideOnNextSave) {
  PlayerPrefs::SetFloat("MusicValue", 0.25F);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetFloat("MusicValue", 0.75F);
  ASSERT_TRUE(PlayerPrefs::Save());
  const auto file = PlayerPrefs::FilePath();
  // Cut off in the middle of a number, as an interrupted write could leave it. At this point the
  // backup holds 0.25 from the first save and the lost file held 0.75.
  TempFolder::WriteText(file, "{\"MusicValue\":{\"float\":0.7");

  Engine::Log::Capture capture;
  Relaunch();
  EXPECT_EQ(PlayerPrefs::GetFloat("MusicValue"), 0.25F);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, file.string()));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "backup"));

  // The next save mends the file without touching the good backup.
  ASSERT_TRUE(PlayerPrefs::Save());
  // No value was set after the relaunch, so reading from the backup must itself count as a change
  // that Save writes.
  EXPECT_EQ(TempFolder::ReadText(SafeFile::BrokenPath(file)), "{\"MusicValue\":{\"float\":0.7");
  Relaunch();
  EXPECT_EQ(PlayerPrefs::GetFloat("MusicValue"), 0.25F);
}

TEST_F(PlayerPrefsTest, FilesOfTheWrongShapeStartFromDefaults) {
  // No save happens in this test, so there is no backup to fall back on. The entries fail in turn
  // for not being an object, holding two kinds, passing the range of an int, holding a text as
  // int, and naming an unknown kind.
  const char* files[] = {"",
                         "[]",
                         "{\"a\":1}",
                         "{\"a\":{\"int\":1,\"float\":2}}",
                         "{\"a\":{\"int\":99999999999}}",
                         "{\"a\":{\"int\":\"1\"}}",
                         "{\"a\":{\"colour\":1}}"};
  for (const char* text : files) {
    TempFolder::WriteText(PlayerPrefs::FilePath(), text);
    Engine::Log::Capture capture;
    Relaunch();
    EXPECT_FALSE(PlayerPrefs::HasKey("a")) << text;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "does not load")) << text;
  }
}

TEST_F(PlayerPrefsTest, ADamagedEntryCostsOnlyItselfAndTheBackupFillsItIn) {
  PlayerPrefs::SetInt("Level", 1);
  PlayerPrefs::SetFloat("MusicValue", 0.5F);
  PlayerPrefs::SetString("AccountInfo0", "old");
  ASSERT_TRUE(PlayerPrefs::Save()); // the next save makes this the backup
  PlayerPrefs::SetInt("Level", 2);
  ASSERT_TRUE(PlayerPrefs::Save());
  const auto file = PlayerPrefs::FilePath();
  // Level and AccountInfo0 are good and newer than the backup, which has 1 and "old". MusicValue
  // holds a text where a float belongs, Sound has an unknown kind, and 1e300 passes the largest
  // float, about 3.4e38. The backup has just MusicValue among these three, as 0.5.
  const std::string damaged =
      R"({"Level":{"int":3},"MusicValue":{"float":"loud"},"AccountInfo0":{"text":"new"},)"
      R"("Sound":{"colour":1},"Speed":{"float":1e300}})";
  struct Case {
    const char* name;
    bool withBackup;
    std::optional<float> music; // what the damaged entry reads after the relaunch
  };
  // The case with a backup runs first, because the other one deletes it.
  const Case cases[] = {{"with a backup", true, 0.5F}, {"without a backup", false, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.withBackup) {
      std::filesystem::remove(SafeFile::BackupPath(file));
    }
    // Written again in each round, since the save that ends a round mends the file.
    TempFolder::WriteText(file, damaged);
    Engine::Log::Capture capture;
    Relaunch();
    // The good entries of the file are its newest values; only the damaged ones are lost or
    // come from the backup.
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("AccountInfo0"), "new");
    EXPECT_EQ(PlayerPrefs::HasKey("MusicValue"), c.music.has_value());
    EXPECT_EQ(PlayerPrefs::GetFloat("MusicValue", -1.0F), c.music.value_or(-1.0F));
    EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Speed"));
    for (const char* key : {"\"MusicValue\"", "\"Sound\"", "\"Speed\""}) {
      EXPECT_TRUE(capture.Contains(LogLevel::Error, key)) << key;
    }
    EXPECT_TRUE(capture.Contains(LogLevel::Error, file.string()));
    // Equality checks both ways: the warning must also be absent when there was no backup.
    EXPECT_EQ(capture.Contains(LogLevel::Warning, "taken from the backup"), c.withBackup);

    // The next save writes what was kept and sets the damaged file aside whole.
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(TempFolder::ReadText(SafeFile::BrokenPath(file)), damaged);
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("AccountInfo0"), "new");
    EXPECT_EQ(PlayerPrefs::GetFloat("MusicValue", -1.0F), c.music.value_or(-1.0F));
  }
}

TEST_F(PlayerPrefsTest, AFileThatIsNoPlainFileOrTooLargeIsRefusedAtOnceAndTheDefaultsAreUsed) {
  const auto file = PlayerPrefs::FilePath();
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* logged;
  };
  const Case cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "not a regular file"},
      {"a folder", [&] { std::filesystem::create_directory(file); }, "not a regular file"},
      {"larger than 64 MiB",
       [&] {
         // Sparse: no disk space is needed for the test.
         TempFolder::WriteText(file, "{}");
         // One byte over the limit, 67108865 in all, is enough to be refused.
         std::filesystem::resize_file(file, SafeFile::DefaultMaxBytes + 1);
       },
       "more than the 67108864 allowed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(file);
    c.make();
    // Opening a FIFO for reading normally blocks while no writer has it open, so a plain open
    // would never return here.
    WithinTimeLimit(std::chrono::seconds(10), c.name, [&] {
      Engine::Log::Capture capture;
      Relaunch();
      EXPECT_EQ(PlayerPrefs::GetInt("Level", 7), 7);
      EXPECT_TRUE(capture.Contains(LogLevel::Error, c.logged));
      EXPECT_TRUE(capture.Contains(LogLevel::Error, "starting from defaults"));
    });
  }
}
