#include "game/Hotfix/GameData/GameData.h"
#include "tests/game/Hotfix/GameData/GameDataFixture.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

using TwoProcessSaveTest = GameDataFixture;

// In a child: saves the same user's game over and over with its own level until killed.
[[noreturn]] void SaveUntilKilled(const std::string& userId, int32_t level) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  GameData data;
  data.GetEntity().playerEntity.level = level;
  for (int i = 0; i < 200; ++i) {
    data.GetEntity().bagEntity.itemEntityList.push_back(std::make_unique<ItemEntity>(1000 + i, 0, i, 1));
  }
  for (;;) {
    data.SaveEntity(userId);
  }
}

} // namespace

TEST_F(TwoProcessSaveTest, TwoProcessesSavingOneFileAtOnceNeverLeaveItDamaged) {
  // The game refuses a second process on one folder (FolderLock); should two still write the
  // same file, each writes through a temporary of its own, so the file is always one whole save.
  const pid_t first = ::fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    SaveUntilKilled("shared", 11);
  }
  const pid_t second = ::fork();
  ASSERT_GE(second, 0);
  if (second == 0) {
    SaveUntilKilled("shared", 22);
  }
  int loads = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  while (std::chrono::steady_clock::now() < until) {
    if (!Data().HasDataFile("shared")) {
      std::this_thread::yield();
      continue;
    }
    GameData reader;
    Engine::Log::Capture capture;
    ASSERT_NO_THROW(reader.LoadEntity("shared"));
    ASSERT_EQ(capture.Count(Engine::LogLevel::Error), 0U) << "the file itself must load";
    const int32_t level = reader.GetEntity().playerEntity.level;
    ASSERT_TRUE(level == 11 || level == 22) << level;
    ASSERT_EQ(reader.GetEntity().bagEntity.itemEntityList.size(), 200U);
    ++loads;
  }
  for (const pid_t child : {first, second}) {
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  }
  EXPECT_GT(loads, 10);
}
