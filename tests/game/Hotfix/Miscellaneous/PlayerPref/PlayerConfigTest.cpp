/*
 * Checks the player's settings as typed accessors over the engine's PlayerPrefs: which key a
 * setting uses, what a missing key gives and which stored numbers count as true. The tests often
 * write through one side and read through the other, so a renamed key fails even when setter and
 * getter still agree. The fixture uses a temporary folder and reloads the store around a test.
 */
#include "game/Hotfix/Miscellaneous/PlayerPref/PlayerConfig.h"

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class PlayerConfigTest : public testing::Test {
protected:
  void SetUp() override {
    Engine::Application::SetPersistentDataPath(mFolder.Path());
    Engine::PlayerPrefs::Reload();
  }
  // Reloading drops values that a test set without saving, while the temporary folder still
  // exists.
  void TearDown() override { Engine::PlayerPrefs::Reload(); }

  PlayerConfig& Config() { return PlayerConfig::Instance(); }

  TempFolder mFolder;
};

} // namespace

TEST_F(PlayerConfigTest, AFreshDeviceHasNoAgreementFullVolumesAndEmptyKeys) {
  EXPECT_FALSE(Config().GetUserAgreement());
  // The volumes default to 1, while the generic GetFloat below gives 0 for a missing key.
  EXPECT_EQ(Config().GetMusicValue(), 1.0F);
  EXPECT_EQ(Config().GetAudioValue(), 1.0F);
  EXPECT_FALSE(Config().HasLastServerId());
  EXPECT_EQ(Config().GetLastServerId(), 0);
  EXPECT_FALSE(Config().HasAccountInfo());
  EXPECT_EQ(Config().GetAccountInfo(), "");
  EXPECT_FALSE(Config().GetAutoFightState("u"));
  EXPECT_FALSE(Config().GetContinuousAttackState(""));
  EXPECT_EQ(Config().GetInt("x"), 0);
  EXPECT_EQ(Config().GetFloat("x"), 0.0F);
  EXPECT_EQ(Config().GetString("x"), "");
}

TEST_F(PlayerConfigTest, FlagsReadTrueOnlyForTheStoredValueOne) {
  // Just 1 means true; 2 and -1 read as false, unlike the usual C++ conversion from int to bool.
  const std::pair<int32_t, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& [stored, expected] : cases) {
    Engine::PlayerPrefs::SetInt("UserAgreement", stored);
    // The key is the user name, an underscore and the setting's name, so "u" gives "u_AutoFight".
    Engine::PlayerPrefs::SetInt("u_AutoFight", stored);
    EXPECT_EQ(Config().GetUserAgreement(), expected) << stored;
    EXPECT_EQ(Config().GetAutoFightState("u"), expected) << stored;
    EXPECT_EQ(Config().GetBool("UserAgreement"), expected) << stored;
  }
  Config().SetUserAgreement(true);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("UserAgreement"), 1);
  Config().SetUserAgreement(false);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("UserAgreement"), 0);
  EXPECT_TRUE(Config().HasKey("UserAgreement"));
}

TEST_F(PlayerConfigTest, SettingsUseTheirKeysAndSurviveARelaunch) {
  Config().SetUserAgreement(true);
  Config().SetMusicValue(0.4F);
  Config().SetAudioValue(0.0F);
  Config().SetLastServerId(12);
  Config().SetAccountInfo("{\"name\":\"玩家\"}");
  Config().SetAutoFightState("alice", true);
  // An empty user name gives the plain key "ContinuousAttack", with no leading underscore.
  Config().SetContinuousAttackState("", true);
  ASSERT_TRUE(Config().Save());
  // Stands in for a relaunch: the values below come from disk, so Save has to run first.
  Engine::PlayerPrefs::Reload();

  EXPECT_EQ(Engine::PlayerPrefs::GetInt("UserAgreement"), 1);
  EXPECT_EQ(Engine::PlayerPrefs::GetFloat("MusicValue"), 0.4F);
  EXPECT_EQ(Config().GetAudioValue(), 0.0F) << "a stored 0 is not the default";
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("LastServerId"), 12);
  EXPECT_EQ(Engine::PlayerPrefs::GetString("AccountInfo0"), "{\"name\":\"玩家\"}");
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("alice_AutoFight"), 1);
  // The switch was stored for alice alone, so bob still gets the default.
  EXPECT_FALSE(Config().GetAutoFightState("bob"));
  EXPECT_FALSE(Config().GetAutoFightState("")) << "the plain key is another switch";
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("ContinuousAttack"), 1);
  EXPECT_TRUE(Config().HasLastServerId());
  EXPECT_TRUE(Config().HasAccountInfo());

  Config().DeleteKey("MusicValue");
  // With its key deleted the volume returns to the default of 1 instead of the stored 0.4.
  EXPECT_EQ(Config().GetMusicValue(), 1.0F);
  Config().DeleteAll();
  EXPECT_FALSE(Config().GetUserAgreement());
}
