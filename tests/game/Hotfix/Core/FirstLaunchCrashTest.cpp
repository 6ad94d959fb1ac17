#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/DeviceIdentifier.h"
#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/Core/GameMain.h"
#include "game/Hotfix/GameData/GameData.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <random>

namespace {

// What a first launch writes before the player can do anything: the device's identifier,
// then the new player's saved game under it (entering the game for a user without a file).
std::string FirstLaunch() {
  GameInstance instance;
  instance.Initialize();
  GameData data;
  if (!data.HasDataFile(instance.userId)) {
    data.GetEntity().playerEntity.level = 1;
    data.SaveEntity(instance.userId);
  }
  return instance.userId;
}

void SleepMicroseconds(double microseconds) {
  timespec delay{};
  delay.tv_sec = static_cast<time_t>(microseconds / 1e6);
  delay.tv_nsec = static_cast<long>(std::fmod(microseconds, 1e6) * 1000.0);
  ::nanosleep(&delay, nullptr);
}

double ElapsedMicroseconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - since).count();
}

} // namespace

// Two hundred launches with their disk flushes: a few seconds, the price of covering the instants.
TEST(FirstLaunchCrash, KilledAtAnyInstantOfItsFirstWritesTheNextLaunchIsTheSamePlayer) {
  constexpr int Kills = 200;
  GameMain::gameConfigData.reset(); // no SDK: the player is the device
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  // The length of one first launch on this machine, in this build.
  double launchMicroseconds = 0;
  {
    TempFolder folder;
    Engine::Application::SetPersistentDataPath(folder.Path());
    const auto start = std::chrono::steady_clock::now();
    FirstLaunch();
    launchMicroseconds = ElapsedMicroseconds(start);
  }
  std::mt19937 random(20261225); // seeded: the same instants on every run
  // Delays on a log scale from 5 µs to several launches' length (a launch flushes three files to
  // disk, far slower on a busy machine), so kills fall before, between and after the writes.
  std::uniform_real_distribution<double> logDelay(std::log(5.0),
                                                  std::log(std::max(20000.0, 4 * launchMicroseconds)));
  int killedWithASave = 0;
  for (int kill = 0; kill < Kills; ++kill) {
    TempFolder folder;
    Engine::Application::SetPersistentDataPath(folder.Path());
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      ::close(pipeFds[0]);
      const char ready = 1;
      (void)!::write(pipeFds[1], &ready, 1);
      FirstLaunch();
      ::_exit(0);
    }
    ::close(pipeFds[1]);
    char ready = 0;
    ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1);
    ::close(pipeFds[0]);
    SleepMicroseconds(std::exp(logDelay(random)));
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);

    const std::vector<std::string> savedBefore = GameData::SavedUserIds();
    killedWithASave += savedBefore.empty() ? 0 : 1;
    Engine::Log::Capture capture;
    const std::string player = FirstLaunch();
    ASSERT_TRUE(Engine::DeviceIdentifier::IsWellFormed(player)) << "kill " << kill;
    if (!savedBefore.empty()) {
      ASSERT_EQ(player, savedBefore.front()) << "kill " << kill << ": the saved game has no owner any more";
    }
    ASSERT_EQ(GameData::SavedUserIds(), std::vector<std::string>{player}) << "kill " << kill;
    ASSERT_EQ(FirstLaunch(), player) << "kill " << kill << ": the launch after changed the player";
    GameData loaded;
    ASSERT_NO_THROW(loaded.LoadEntity(player)) << "kill " << kill;
    ASSERT_EQ(loaded.GetEntity().playerEntity.level, 1) << "kill " << kill;
  }
  Engine::Application::SetPersistentDataPath({});
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Info);
  // The instants reach both sides: some kills came before the save, some after it.
  EXPECT_GT(killedWithASave, 0);
  EXPECT_LT(killedWithASave, Kills);
}
