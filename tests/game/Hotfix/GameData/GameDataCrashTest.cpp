#include "game/Hotfix/GameData/GameData.h"
#include "tests/game/Hotfix/GameData/GameDataFixture.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <random>

namespace {

// A record of several kilobytes: a save has a write long enough to be cut in the middle.
GameEntity BigRecord(int32_t level) {
  GameEntity entity;
  entity.playerEntity.level = level;
  entity.gamePlayEntity.life = 1000;
  for (int32_t i = 0; i < 100; ++i) {
    entity.bagEntity.itemEntityList.push_back(
        std::make_unique<ItemEntity>(638000000000000000 + i, 0, i, 1000 + i));
  }
  for (int32_t i = 0; i < 40; ++i) {
    entity.skillEntity.GetAddSkillItem(3000 + i * 1000).level = i;
  }
  return entity;
}

// In a child process: saves forever, one level higher each time, after telling the parent
// it has started. Never returns; the parent kills it.
[[noreturn]] void SaveForever(const std::string& userId, int32_t fromLevel, int readyFd) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  GameData data;
  data.SetEntity(BigRecord(fromLevel));
  const char ready = 1;
  (void)!::write(readyFd, &ready, 1);
  for (int32_t level = fromLevel;; ++level) {
    data.GetEntity().playerEntity.level = level;
    data.SaveEntity(userId);
  }
}

void SleepMicroseconds(double microseconds) {
  timespec delay{};
  delay.tv_sec = static_cast<time_t>(microseconds / 1e6);
  delay.tv_nsec = static_cast<long>(std::fmod(microseconds, 1e6) * 1000.0);
  ::nanosleep(&delay, nullptr);
}

// The mean length of one save of the big record on this machine, in this build.
double MeasureSaveMicroseconds(GameData& data, const std::string& userId) {
  constexpr int Saves = 5;
  timespec start{};
  timespec end{};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  for (int i = 0; i < Saves; ++i) {
    data.SaveEntity(userId);
  }
  ::clock_gettime(CLOCK_MONOTONIC, &end);
  const double elapsed = static_cast<double>(end.tv_sec - start.tv_sec) * 1e6 +
                         static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e3;
  return elapsed / Saves;
}

using GameDataCrashTest = GameDataFixture;

} // namespace

TEST_F(GameDataCrashTest, ASaveKilledAtAnyInstantLeavesAFileThatLoads) {
  constexpr int Kills = 1000;
  const std::string userId = "crash";
  Data().SetEntity(BigRecord(0));
  ASSERT_TRUE(Data().SaveEntity(userId));
  const GameEntity pattern = BigRecord(0);

  std::mt19937 random(20261223); // seeded: the same instants on every run
  // Delays spread evenly on a log scale from 5 µs to a few saves' length: many cuts inside the
  // first save, some after one or more saves went through. A save takes a few ms, far more in
  // a sanitizer build on a busy machine, so the longest delay follows the measured save time.
  const double longestDelay = std::max(10000.0, 4.0 * MeasureSaveMicroseconds(Data(), userId));
  std::uniform_real_distribution<double> logDelay(std::log(5.0), std::log(longestDelay));
  int32_t lastLevel = 0;
  int advanced = 0;
  for (int kill = 0; kill < Kills; ++kill) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      SaveForever(userId, lastLevel + 1, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    char ready = 0;
    ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1);
    ::close(pipeFds[0]);
    SleepMicroseconds(std::exp(logDelay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself at kill " << kill;

    GameData loaded;
    Engine::Log::Capture capture;
    ASSERT_NO_THROW(loaded.LoadEntity(userId)) << "kill " << kill;
    ASSERT_EQ(capture.Count(Engine::LogLevel::Error) + capture.Count(Engine::LogLevel::Warning), 0U)
        << "kill " << kill << ": the file itself must load, without the backup";
    GameEntity& entity = loaded.GetEntity();
    ASSERT_GE(entity.playerEntity.level, lastLevel) << "kill " << kill << ": progress went back";
    advanced += entity.playerEntity.level > lastLevel ? 1 : 0;
    lastLevel = entity.playerEntity.level;
    entity.playerEntity.level = 0;
    ASSERT_EQ(entity, pattern) << "kill " << kill;
  }
  // Some children got saves through, so kills also hit saves over a file the same child
  // wrote, not only the first save over the seed file.
  EXPECT_GT(advanced, Kills / 50);
}
