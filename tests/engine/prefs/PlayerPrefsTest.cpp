#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/SafeFile.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::LogLevel;
using Engine::PlayerPrefs;
using Engine::SafeFile;

namespace {

class PlayerPrefsTest : public testing::Test {
protected:
  void SetUp() override {
    Engine::Application::SetPersistentDataPath(mFolder.Path());
    PlayerPrefs::Reload();
  }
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
  EXPECT_EQ(PlayerPrefs::GetString("bytes"), "a\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(PlayerPrefsTest, BrokenFileFallsBackToBackupAndIsKeptAsideOnNextSave) {
  PlayerPrefs::SetFloat("MusicValue", 0.25F);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetFloat("MusicValue", 0.75F);
  ASSERT_TRUE(PlayerPrefs::Save());
  const auto file = PlayerPrefs::FilePath();
  TempFolder::WriteText(file, "{\"MusicValue\":{\"float\":0.7");

  Engine::Log::Capture capture;
  Relaunch();
  EXPECT_EQ(PlayerPrefs::GetFloat("MusicValue"), 0.25F);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, file.string()));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "backup"));

  // The next save mends the file without touching the good backup.
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(TempFolder::ReadText(SafeFile::BrokenPath(file)), "{\"MusicValue\":{\"float\":0.7");
  Relaunch();
  EXPECT_EQ(PlayerPrefs::GetFloat("MusicValue"), 0.25F);
}

TEST_F(PlayerPrefsTest, FilesOfTheWrongShapeStartFromDefaults) {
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
