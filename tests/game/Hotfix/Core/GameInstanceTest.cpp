/*
 * Covers the life of a GameInstance: Initialize picks the user, EnterGame loads or creates that
 * user's saved game and starts the auto-save, and Destroy ends the task and forgets the user. The
 * steps are replaced by lambdas that append to calls, so a test can read which ones ran and in
 * what order. The clock is virtual and moves when RunSeconds drives it, while saved games go to a
 * fresh temporary folder. GameData, the configuration and the parameter table are shared by the
 * whole process, so SetUp brings them to a known state.
 */
#include "game/Hotfix/Core/GameInstance.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/DeviceIdentifier.h"
#include "engine/prefs/SafeFile.h"
#include "game/Hotfix/Core/GameMain.h"
#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GameDocument/Table/SpecialParameterTable.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/Timer/Timer.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A game instance over a fresh persistent folder; the play steps of later rooms record what they were asked.
class GameInstanceTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Application::SetPersistentDataPath(folder.Path());
    Engine::Time::SetTimeScale(1.0F);
    Engine::Time::UseVirtualClock(true);
    GameData::Instance().SetEntity(GameEntity{});
    GameMain::gameConfigData.reset();
    // Registered with the same object and method that TearDown removes; an entry left behind would
    // point to a destroyed fixture.
    GameEvent::OnEnterGameEvent.Add({this, &GameInstanceTest::OnEnterGame});
    tasksBefore = Timer::Instance().TaskCount();

    gameInstance.steps.removeLoginView = [this] { calls.emplace_back("remove login view"); };
    gameInstance.steps.setGameMode = [this] { calls.emplace_back("set game mode"); };
    gameInstance.steps.addBattleLog = [this](const std::string& key) { calls.push_back("log " + key); };
    gameInstance.steps.addBagItem = [this](int32_t id, int64_t count) {
      calls.push_back("add " + std::to_string(id) + " x" + std::to_string(count));
    };
    // The list is split at the bar, and the last two numbers of each entry are item id and count:
    // 0,0,500 is recorded as "add 0 x500" and 0,3,100 as "add 3 x100".
    SpecialParameterTable::instance().Load(
        "SpecialParameter", "[\"\", \"Content\"]\n[\"NewPlayerItemList\", \"0,0,500|0,3,100\"]\n");
  }
  void TearDown() override {
    // Ends the auto-save task before the folder, table and clock settings are taken back.
    gameInstance.Destroy();
    GameEvent::OnEnterGameEvent.Remove({this, &GameInstanceTest::OnEnterGame});
    GameMain::gameConfigData.reset();
    SpecialParameterTable::instance().Clear();
    Engine::Time::SetTimeScale(1.0F);
    Engine::Application::SetPersistentDataPath({});
  }

  void OnEnterGame() { calls.emplace_back("enter game event"); }

  // Real seconds on the virtual clock in half-second frames, the timer updated every frame.
  void RunSeconds(double seconds) {
    // 29.5 seconds make 59 frames and 0.5 makes one; half a second is exact in binary, so the sum
    // reaches 30 on the sixtieth frame without rounding error.
    for (int i = 0; i < static_cast<int>(seconds * 2); ++i) {
      Engine::Time::BeginFrame(0.5);
      Timer::Instance().Update();
    }
  }
  size_t Count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }

  TempFolder folder;
  GameInstance gameInstance;
  std::vector<std::string> calls;
  size_t tasksBefore = 0;
};

TEST_F(GameInstanceTest, EnterGameRunsItsStepsInOrderAndANewPlayerGetsTheStartingItemsOnce) {
  gameInstance.userId = "player1";
  ASSERT_FALSE(GameData::Instance().HasDataFile("player1"));
  ASSERT_TRUE(gameInstance.EnterGame());
  EXPECT_EQ(calls, (std::vector<std::string>{"remove login view", "add 0 x500", "add 3 x100", "set game mode",
                                             "enter game event"}));
  EXPECT_TRUE(GameData::Instance().HasDataFile("player1")) << "the file is written at once";

  // Back to login and in again: the file exists, so no more items.
  gameInstance.Destroy();
  calls.clear();
  // Destroy has cleared the user id, so it is set again; without it the entry would not find the
  // player's file.
  gameInstance.userId = "player1";
  ASSERT_TRUE(gameInstance.EnterGame());
  EXPECT_EQ(calls, (std::vector<std::string>{"remove login view", "set game mode", "enter game event"}));
}

TEST_F(GameInstanceTest, MissingStartingItemListGivesNothingButTheFileIsStillWritten) {
  SpecialParameterTable::instance().Load("SpecialParameter",
                                         "[\"\", \"Content\"]\n[\"OtherParameter\", \"1\"]\n");
  gameInstance.userId = "player2";
  ASSERT_TRUE(gameInstance.EnterGame());
  EXPECT_EQ(Count("add 0 x500"), 0U);
  EXPECT_TRUE(GameData::Instance().HasDataFile("player2"));
}

TEST_F(GameInstanceTest, AutoSaveRunsEveryThirtySecondsOfRealTimeAlsoAtTimeScaleZero) {
  gameInstance.userId = "player3";
  ASSERT_TRUE(gameInstance.EnterGame());
  Engine::Time::SetTimeScale(0.0F);
  const std::filesystem::path file = GameData::GetDataFilePath("player3");
  // EnterGame has just written this file, so it is removed to let its return prove a save by the
  // task.
  std::filesystem::remove(file);

  RunSeconds(29.5);
  EXPECT_EQ(Count("log AutoSaveSucceed"), 0U);
  EXPECT_FALSE(std::filesystem::exists(file));
  RunSeconds(0.5);
  EXPECT_EQ(Count("log AutoSaveSucceed"), 1U);
  EXPECT_TRUE(std::filesystem::exists(file)) << "the auto-save writes the file";
  RunSeconds(30.0);
  EXPECT_EQ(Count("log AutoSaveSucceed"), 2U);
}

TEST_F(GameInstanceTest, EnteringTwiceLeavesExactlyOneAutoSaveTask) {
  gameInstance.userId = "player4";
  ASSERT_TRUE(gameInstance.EnterGame());
  // Holding the pointer keeps the first task alive, so it can still be asked whether it runs after
  // the second entry has replaced it.
  std::shared_ptr<RealtimeTimerTask> first = gameInstance.GetSaveDataTask();
  ASSERT_TRUE(gameInstance.EnterGame());
  EXPECT_FALSE(first->IsRunning());
  EXPECT_EQ(Timer::Instance().TaskCount(), tasksBefore + 1);

  gameInstance.Destroy();
  gameInstance.userId = "player4";
  ASSERT_TRUE(gameInstance.EnterGame());
  EXPECT_EQ(Timer::Instance().TaskCount(), tasksBefore + 1);
  // A task left over from before Destroy would add a second line here.
  RunSeconds(30.0);
  EXPECT_EQ(Count("log AutoSaveSucceed"), 1U);
}

TEST_F(GameInstanceTest, DestroyForgetsTheUserEndsTheAutoSaveAndWritesNoFile) {
  gameInstance.userId = "player5";
  ASSERT_TRUE(gameInstance.EnterGame());
  std::shared_ptr<RealtimeTimerTask> task = gameInstance.GetSaveDataTask();
  calls.clear();
  gameInstance.Destroy();
  EXPECT_TRUE(gameInstance.userId.empty());
  EXPECT_EQ(gameInstance.GetSaveDataTask(), nullptr);
  EXPECT_FALSE(task->IsRunning());
  EXPECT_EQ(Timer::Instance().TaskCount(), tasksBefore);
  // The user id is empty by the time of the last save, and a file written for it would be named
  // with the bare extension.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / ".data"));
  // Nothing was saved, so the player is not told it was.
  EXPECT_EQ(Count("log AutoSaveSucceed"), 0U);
}

TEST_F(GameInstanceTest, EmptyUserIdStillEntersButSavesNothing) {
  ASSERT_TRUE(gameInstance.EnterGame());
  // The task is started even without a user; when it comes due it saves nothing and stays silent.
  EXPECT_NE(gameInstance.GetSaveDataTask(), nullptr);
  EXPECT_EQ(Count("set game mode"), 1U);
  RunSeconds(30.0);
  EXPECT_EQ(Count("log AutoSaveSucceed"), 0U);
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_NE(entry.path().extension(), ".data") << entry.path();
  }
}

TEST_F(GameInstanceTest, SavedGameThatDoesNotLoadStopsTheEntryAndIsLeftAlone) {
  gameInstance.userId = "player6";
  const std::filesystem::path file = GameData::GetDataFilePath("player6");
  const std::string garbage = "this is not a scrambled saved game";
  TempFolder::WriteText(file, garbage);
  {
    Engine::Log::Capture capture;
    EXPECT_FALSE(gameInstance.EnterGame());
    EXPECT_GE(capture.Count(Engine::LogLevel::Error), 1U);
  }
  // The entry stops before its first step, so nothing is recorded and no task exists that could
  // overwrite the file.
  EXPECT_EQ(gameInstance.GetSaveDataTask(), nullptr);
  EXPECT_TRUE(calls.empty());
  // Longer than the 30-second interval: a task that had been started would have replaced the
  // garbage by now.
  RunSeconds(31.0);
  EXPECT_EQ(TempFolder::ReadText(file), garbage);
}

TEST_F(GameInstanceTest, FailedAutoSaveIsNotAnnounced) {
  gameInstance.userId = "player7";
  ASSERT_TRUE(gameInstance.EnterGame());
  // The persistent folder becomes unusable: a plain file stands where the folder should be.
  const std::filesystem::path blocked = folder.Path() / "blocked";
  TempFolder::WriteText(blocked, "x");
  Engine::Application::SetPersistentDataPath(blocked);
  Engine::Log::Capture capture;
  // Called directly in place of waiting 30 seconds. This is the first failed save and the
  // SaveToDisk below is the second, which makes the count 2.
  gameInstance.OnSaveDataTask();
  EXPECT_EQ(Count("log AutoSaveSucceed"), 0U);
  EXPECT_GE(capture.Count(Engine::LogLevel::Error), 1U);
  EXPECT_FALSE(gameInstance.SaveToDisk());
  EXPECT_EQ(gameInstance.FailedSaveCount(), 2) << "the run's exit code reports them";
}

TEST_F(GameInstanceTest, WithoutTheSdkTheUserIsTheDeviceOnEveryLaunch) {
  gameInstance.Initialize();
  const std::string first = gameInstance.userId;
  EXPECT_FALSE(first.empty());
  gameInstance.userId.clear();
  // No configuration at all and one with useSdk off must both lead to the device's id; clearing
  // the user id first shows that it is found again and not just kept.
  GameMain::gameConfigData = std::make_unique<GameConfigData>();
  gameInstance.Initialize();
  EXPECT_EQ(gameInstance.userId, first);

  // With the SDK the login sets the id; Initialize leaves it.
  GameMain::gameConfigData->useSdk = true;
  gameInstance.userId = "account_3";
  gameInstance.Initialize();
  EXPECT_EQ(gameInstance.userId, "account_3");
}

TEST_F(GameInstanceTest, SaveEntityReplacesTheRecordAndWritesIt) {
  gameInstance.userId = "player8";
  GameEntity downloaded;
  downloaded.playerEntity.level = 7;
  gameInstance.SaveEntity(downloaded);
  EXPECT_EQ(GameData::Instance().GetEntity(), downloaded);
  // Blanks the record in memory, so the 7 can come from the file alone.
  GameData::Instance().SetEntity(GameEntity{});
  GameData::Instance().LoadEntity("player8");
  EXPECT_EQ(GameData::Instance().GetEntity().playerEntity.level, 7);
}

} // namespace

TEST_F(GameInstanceTest, ALostDeviceIdentifierNeverOrphansTheSavedGame) {
  gameInstance.Initialize();
  const std::string player = gameInstance.userId;
  // Creates the saved game by whose name the last two cases find the player again.
  ASSERT_TRUE(gameInstance.EnterGame());
  const std::filesystem::path idFile = folder.Path() / Engine::DeviceIdentifier::FileName;
  const std::filesystem::path idCopy = Engine::SafeFile::BackupPath(idFile);
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* message;
  };
  // The first two cases damage the identifier file and leave its copy, which restores it. The last
  // two lose both, so the player is found through the saved game in the folder.
  const Case cases[] = {
      {"emptied", [&] { TempFolder::WriteText(idFile, ""); }, "restored from"},
      {"a folder in its place",
       [&] {
         std::filesystem::remove(idFile);
         std::filesystem::create_directory(idFile);
       },
       "restored from"},
      {"both copies emptied",
       [&] {
         TempFolder::WriteText(idFile, "");
         TempFolder::WriteText(idCopy, "");
       },
       "continuing the saved game of"},
      {"both copies deleted",
       [&] {
         std::filesystem::remove(idFile);
         std::filesystem::remove(idCopy);
       },
       "continuing the saved game of"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    // One case leaves a folder at this path, so it is cleared away before Store writes a healthy
    // identifier; the error code overload reports a failure here without throwing.
    std::filesystem::remove_all(idFile, ignored);
    ASSERT_TRUE(Engine::DeviceIdentifier::Store(folder.Path(), player));
    c.damage();
    Engine::Log::Capture capture;
    gameInstance.userId.clear();
    gameInstance.Initialize();
    EXPECT_EQ(gameInstance.userId, player);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, c.message));
    EXPECT_EQ(GameData::SavedUserIds(), std::vector<std::string>{player}) << "no second player appeared";
  }
}
