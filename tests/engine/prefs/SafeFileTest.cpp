#include "engine/prefs/SafeFile.h"

#include "engine/core/Log.h"
#include "tests/engine/prefs/FileSizeLimit.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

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
  EXPECT_EQ(TempFolder::ReadText(SafeFile::BackupPath(file)), "two");
}

TEST(SafeFile, JudgedWriteKeepsGoodBytesAsBackupAndSetsBadOnesAside) {
  TempFolder folder;
  const auto file = folder.Path() / "a.data";
  const auto isGood = [](std::string_view bytes) { return bytes.starts_with("ok"); };
  ASSERT_TRUE(SafeFile::WriteJudged(file, "ok 1", isGood));
  EXPECT_FALSE(std::filesystem::exists(SafeFile::BackupPath(file)));
  ASSERT_TRUE(SafeFile::WriteJudged(file, "ok 2", isGood));
  EXPECT_EQ(TempFolder::ReadText(SafeFile::BackupPath(file)), "ok 1");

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
  std::string error = "stale";
  EXPECT_FALSE(SafeFile::Read(folder.Path() / "none", &error).has_value());
  EXPECT_TRUE(error.empty()) << "a missing file is no error";
  EXPECT_FALSE(SafeFile::Read(folder.Path(), &error).has_value()) << "a folder is not a file";
  EXPECT_FALSE(error.empty());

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
  auto staging = SafeFile::BackupPath(file);
  staging += ".tmp";
  std::filesystem::create_directories(staging / "in-the-way");

  Engine::Log::Capture capture;
  ASSERT_TRUE(SafeFile::Write(file, "three", SafeFile::Previous::KeepAsBackup));
  EXPECT_EQ(TempFolder::ReadText(file), "three");
  EXPECT_EQ(TempFolder::ReadText(SafeFile::BackupPath(file)), "one") << "the older backup stays whole";
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "no new backup"));
}
