/*
 * Exercises saving and loading through SafeFile against a real file system, with a fresh
 * TempFolder for each test or case. A test seeds or damages files directly with
 * TempFolder::WriteText, calls Write, WriteJudged or Read, and then inspects the file and the
 * siblings beside it. Order matters inside a test, because the backup expected at one step is
 * content that an earlier step left. Calls that could block run under WithinTimeLimit, which ends
 * the whole process if time runs out.
 */
#include "engine/prefs/SafeFile.h"

#include "engine/core/Log.h"
#include "tests/engine/prefs/FileSizeLimit.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/engine/prefs/TimeLimit.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using Engine::SafeFile;

TEST(SafeFile, EachPreviousPolicyKeepsOrDropsTheOldContent) {
  struct Case {
    SafeFile::Previous previous;
    const char* backup; // expected "<file>.bak" afterwards, nullptr for none
    const char* broken; // expected "<file>.broken" afterwards
  };
  const Case cases[] = {
      {SafeFile::Previous::KeepAsBackup, "old", nullptr},
      {SafeFile::Previous::SetAside, nullptr, "old"},
      {SafeFile::Previous::Discard, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const auto file = folder.Path() / "a.data";
    TempFolder::WriteText(file, "old");
    std::string error;
    ASSERT_TRUE(SafeFile::Write(file, "new", c.previous, &error)) << error;
    EXPECT_EQ(TempFolder::ReadText(file), "new");
    EXPECT_FALSE(std::filesystem::exists(SafeFile::TemporaryPath(file)));
    EXPECT_EQ(std::filesystem::exists(SafeFile::BackupPath(file)), c.backup != nullptr);
    if (c.backup != nullptr) {
      EXPECT_EQ(TempFolder::ReadText(SafeFile::BackupPath(file)), c.backup);
    }
    EXPECT_EQ(std::filesystem::exists(SafeFile::BrokenPath(file)), c.broken != nullptr);
    if (c.broken != nullptr) {
      EXPECT_EQ(TempFolder::ReadText(SafeFile::BrokenPath(file)), c.broken);
    }
  }
}

TEST(SafeFile, BackupIsAlwaysTheGenerationBeforeTheCurrentOne) {
  TempFolder folder;
  const auto file = folder.Path() / "a.data";
  for (const char* text : {"one", "two", "three"}) {
    ASSERT_TRUE(SafeFile::Write(file, text, SafeFile::Previous::KeepAsBackup));
  }
  EXPECT_EQ(TempFolder::ReadText(file), "three");
  EXPECT_EQ(TempFolder::ReadText(SafeFile::BackupPath(file)), "two");
  // The backup is a file of its own: rewriting the current file leaves it alone.
  TempFolder::WriteText(file, "scribbled");
  // WriteText truncates the existing file in place, so a backup that was merely a second hard link
  // to it would read "scribbled" here.
  EXPECT_EQ(TempFolder::ReadText(SafeFile::BackupPath(file)), "two");
}

TEST(SafeFile, JudgedWriteKeepsGoodBytesAsBackupAndSetsBadOnesAside) {
  TempFolder folder;
  const auto file = folder.Path() / "a.data";
  // The judge is given the old bytes on disk, not the new ones: when "ok 2" is written, "ok 1" is
  // what passes, and so it becomes the backup.
  const auto isGood = [](std::string_view bytes) { return bytes.starts_with("ok"); };
  ASSERT_TRUE(SafeFile::WriteJudged(file, "ok 1", isGood));
  EXPECT_FALSE(std::filesystem::exists(SafeFile::BackupPath(file)));
  ASSERT_TRUE(SafeFile::WriteJudged(file, "ok 2", isGood));
  EXPECT_EQ(TempFolder::ReadText(SafeFile::BackupPath(file)), "ok 1");

  // This overwrites "ok 2" behind SafeFile's back, so "ok 1" is the last good generation left and
  // must still be the backup after the next save.
  TempFolder::WriteText(file, "garbage");
  Engine::Log::Capture capture;
  ASSERT_TRUE(SafeFile::WriteJudged(file, "ok 3", isGood));
  EXPECT_EQ(TempFolder::ReadText(file), "ok 3");
  EXPECT_EQ(TempFolder::ReadText(SafeFile::BrokenPath(file)), "garbage");
  EXPECT_EQ(TempFolder::ReadText(SafeFile::BackupPath(file)), "ok 1")
      << "a bad file never becomes the backup";
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "kept aside"));
}

TEST(SafeFile, FullDiskLeavesFileAndBackupAsTheyWere) {
  TempFolder folder;
  const auto file = folder.Path() / "a.data";
  ASSERT_TRUE(SafeFile::Write(file, "first", SafeFile::Previous::KeepAsBackup));
  ASSERT_TRUE(SafeFile::Write(file, "second", SafeFile::Previous::KeepAsBackup));
  std::string error;
  bool written = true;
  {
    FileSizeLimit limit(64);
    written = SafeFile::Write(file, std::string(4096, 'x'), SafeFile::Previous::KeepAsBackup, &error);
  }
  EXPECT_FALSE(written);
  // An error that names the temporary shows that the failure came while the new content was being
  // staged, before the current file was replaced.
  EXPECT_NE(error.find(SafeFile::TemporaryPath(file).string()), std::string::npos) << error;
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
  EXPECT_EQ(TempFolder::ReadText(file), "second");
  EXPECT_EQ(TempFolder::ReadText(SafeFile::BackupPath(file)), "first");
  EXPECT_FALSE(std::filesystem::exists(SafeFile::TemporaryPath(file)));
}

TEST(SafeFile, MissingFolderFailsWithPathAndReason) {
  TempFolder folder;
  const auto file = folder.Path() / "no-such-folder" / "a.data";
  std::string error;
  EXPECT_FALSE(SafeFile::Write(file, "x", SafeFile::Previous::KeepAsBackup, &error));
  EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

TEST(SafeFile, ReadTellsMissingFromUnreadable) {
  TempFolder folder;
  // Starting from a non-empty text proves that Read clears the error for a missing file rather
  // than leaving it untouched.
  std::string error = "stale";
  EXPECT_FALSE(SafeFile::Read(folder.Path() / "none", &error).has_value());
  EXPECT_TRUE(error.empty()) << "a missing file is no error";
  EXPECT_FALSE(SafeFile::Read(folder.Path(), &error).has_value()) << "a folder is not a file";
  EXPECT_FALSE(error.empty());

  // The explicit length is needed because the first byte is zero: without it the string would be
  // empty. Three escaped bytes, a space and six letters make 10.
  const std::string bytes("\0\xff\x01 binary", 10);
  ASSERT_TRUE(SafeFile::Write(folder.Path() / "b", bytes, SafeFile::Previous::Discard));
  EXPECT_EQ(SafeFile::Read(folder.Path() / "b").value_or(""), bytes);
}

TEST(SafeFile, ABackupThatCannotBeMadeDoesNotStopTheSave) {
  TempFolder folder;
  const auto file = folder.Path() / "a.data";
  ASSERT_TRUE(SafeFile::Write(file, "one", SafeFile::Previous::KeepAsBackup));
  ASSERT_TRUE(SafeFile::Write(file, "two", SafeFile::Previous::KeepAsBackup));
  // A folder where the backup is staged: neither a link nor a copy can go there.
  const auto staging = SafeFile::TemporaryPath(SafeFile::BackupPath(file));
  // The child folder makes the staging path a non-empty directory, which a plain remove cannot
  // clear away either. After two saves the backup is "one", and the third must leave it so instead
  // of moving on to "two".
  std::filesystem::create_directories(staging / "in-the-way");

  Engine::Log::Capture capture;
  ASSERT_TRUE(SafeFile::Write(file, "three", SafeFile::Previous::KeepAsBackup));
  EXPECT_EQ(TempFolder::ReadText(file), "three");
  EXPECT_EQ(TempFolder::ReadText(SafeFile::BackupPath(file)), "one") << "the older backup stays whole";
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "no new backup"));
}

TEST(SafeFile, OnlyRegularFilesOfABoundedSizeAreRead) {
  TempFolder folder;
  const auto fifo = folder.Path() / "fifo.data";
  // Opening a FIFO for reading normally blocks until a writer appears, and none does here, hence
  // the time limit around the reads.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const auto big = folder.Path() / "big.data";
  TempFolder::WriteText(big, std::string(2048, 'x'));
  struct Case {
    const char* name;
    std::filesystem::path file;
    const char* reason;
  };
  const Case cases[] = {
      {"a FIFO without writer", fifo, "not a regular file"},
      {"an endless device", "/dev/zero", "not a regular file"},
      {"a folder", folder.Path(), "not a regular file"},
      {"larger than allowed", big, "more than the 1024 allowed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WithinTimeLimit(std::chrono::seconds(5), c.name, [&] {
      std::string error;
      EXPECT_FALSE(SafeFile::Read(c.file, &error, 1024).has_value());
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
      EXPECT_NE(error.find(c.file.string()), std::string::npos) << error;
    });
  }
  // A FIFO where a judged write finds its old file is set aside, not waited on.
  WithinTimeLimit(std::chrono::seconds(5), "judged write over a FIFO", [&] {
    // The judge accepts everything, so the file's type alone causes the move. Had the FIFO stayed
    // in place, ReadText on the next line would block until the limit.
    ASSERT_TRUE(SafeFile::WriteJudged(fifo, "new", [](std::string_view) { return true; }));
    EXPECT_EQ(TempFolder::ReadText(fifo), "new");
    EXPECT_EQ(std::filesystem::status(SafeFile::BrokenPath(fifo)).type(), std::filesystem::file_type::fifo);
  });
}

TEST(SafeFile, EachProcessWritesThroughATemporaryOfItsOwnAndDeadOnesAreSweptUp) {
  TempFolder folder;
  const auto file = folder.Path() / "a.data";
  const auto mine = SafeFile::TemporaryPath(file);
  EXPECT_NE(mine.filename().string().find(std::to_string(::getpid())), std::string::npos) << mine;

  // A child's temporary name differs from the parent's; once it has died, the next write
  // removes what it left behind, while a live process's temporary stays.
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The path is computed in the child because it contains the process id. Leaving through _exit
    // keeps the child from returning into the test, where it would run the remaining checks and
    // delete the folder the parent still uses.
    const std::string name = SafeFile::TemporaryPath(file).string();
    (void)!::write(pipeFds[1], name.data(), name.size());
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  char buffer[4096];
  // The parent's write end is closed first; otherwise a child that died without writing would
  // leave this read waiting forever instead of returning 0.
  const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
  ::close(pipeFds[0]);
  ASSERT_GT(n, 0);
  const std::filesystem::path childTemporary(std::string(buffer, static_cast<size_t>(n)));
  // Until it is reaped, a dead child keeps its process id as a zombie and can still look alive, so
  // this wait must come before the save that sweeps.
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  EXPECT_NE(childTemporary, mine);

  TempFolder::WriteText(childTemporary, "left by a killed save");
  const auto liveTemporary = folder.Path() / "a.data.1.tmp"; // process 1 always runs
  TempFolder::WriteText(liveTemporary, "being written");
  ASSERT_TRUE(SafeFile::Write(file, "x", SafeFile::Previous::KeepAsBackup));
  EXPECT_FALSE(std::filesystem::exists(childTemporary));
  EXPECT_TRUE(std::filesystem::exists(liveTemporary));
}
