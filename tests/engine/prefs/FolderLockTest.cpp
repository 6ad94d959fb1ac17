/*
 * Forks a child that takes the lock on a folder, then checks that the parent is refused that
 * folder, gets another one, and gets the first once the child has ended. Two pipes set the order:
 * the child reports on one that it holds the lock and waits on the other until it may die.
 */
#include "engine/prefs/FolderLock.h"

#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using Engine::FolderLock;

TEST(FolderLock, ASecondProcessOnTheSameFolderIsToldAndTheLockFreesWhenTheFirstEnds) {
  TempFolder folder;
  const auto saves = folder.Path() / "saves";
  int ready[2];
  int release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The first game: holds the folder until told to stop, then dies without cleaning up.
    std::unique_ptr<FolderLock> lock = FolderLock::Acquire(saves);
    const char held = lock ? 1 : 0;
    (void)!::write(ready[1], &held, 1);
    // The read below blocks until the parent has finished its checks; _exit then skips the
    // destructor of lock, so the end of the process is what frees the folder.
    char stop = 0;
    (void)!::read(release[0], &stop, 1);
    ::_exit(0);
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ASSERT_EQ(held, 1);

  std::string error;
  EXPECT_EQ(FolderLock::Acquire(saves, &error), nullptr);
  EXPECT_NE(error.find("another game is already running"), std::string::npos) << error;
  EXPECT_NE(error.find(saves.string()), std::string::npos) << error;
  EXPECT_NE(FolderLock::Acquire(folder.Path() / "elsewhere"), nullptr) << "another folder is free";

  const char stop = 1;
  ASSERT_EQ(::write(release[1], &stop, 1), 1);
  // Without this wait the child might still hold the lock.
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  std::unique_ptr<FolderLock> mine = FolderLock::Acquire(saves, &error);
  EXPECT_NE(mine, nullptr) << error;
  for (int fd : {ready[0], ready[1], release[0], release[1]}) {
    ::close(fd);
  }
}
