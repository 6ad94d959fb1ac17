/*
 * Puts the identifier file and its backup into different states, calls DeviceIdentifier::Load as a
 * launch would and checks which identifier comes back and what is logged. Two results are told
 * apart: made, when a new identifier had to be created, and damaged, when a copy was found in a
 * bad state. An empty folder gives made but not damaged. Each damage case loads twice, because the
 * first call must also repair what it found.
 */
#include "engine/prefs/DeviceIdentifier.h"

#include "engine/core/Log.h"
#include "engine/prefs/SafeFile.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/engine/prefs/TimeLimit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using Engine::DeviceIdentifier;
using Engine::LogLevel;
using Engine::SafeFile;

namespace {

constexpr const char* StoredId = "0123456789abcdef0123456789abcdef";

// What one copy of the identifier is made into before the launch.
enum class Copy { Missing, Good, Empty, Garbage, Folder, Fifo };

void Make(const std::filesystem::path& file, Copy copy) {
  // The folder gets a child so that it is not empty and a plain remove cannot clear it away. A
  // FIFO without a writer blocks whoever opens it for reading in the usual way, which is why the
  // loads run under a time limit.
  switch (copy) {
  case Copy::Missing: break;
  case Copy::Good: TempFolder::WriteText(file, std::string(StoredId) + "\n"); break;
  case Copy::Empty: TempFolder::WriteText(file, ""); break;
  case Copy::Garbage: TempFolder::WriteText(file, "\x01\xfe not an id at all"); break;
  case Copy::Folder: std::filesystem::create_directories(file / "inside"); break;
  case Copy::Fifo: ::mkfifo(file.c_str(), 0644); break;
  }
}

} // namespace

TEST(DeviceIdentifier, AFirstLaunchMakesOneAndEveryLaterLaunchReadsItBack) {
  TempFolder folder;
  Engine::Log::Capture capture;
  const DeviceIdentifier::Result first = DeviceIdentifier::Load(folder.Path());
  EXPECT_TRUE(first.made);
  EXPECT_FALSE(first.damaged);
  EXPECT_TRUE(DeviceIdentifier::IsWellFormed(first.id)) << first.id;
  EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0U)
      << "a new device is no fault";
  const auto file = folder.Path() / DeviceIdentifier::FileName;
  EXPECT_EQ(TempFolder::ReadText(file), first.id + "\n");
  EXPECT_EQ(TempFolder::ReadText(SafeFile::BackupPath(file)), first.id + "\n") << "kept twice";
  for (int launch = 0; launch < 3; ++launch) {
    const DeviceIdentifier::Result again = DeviceIdentifier::Load(folder.Path());
    EXPECT_EQ(again.id, first.id);
    EXPECT_FALSE(again.made);
  }
  EXPECT_NE(DeviceIdentifier::Make(), DeviceIdentifier::Make());
}

TEST(DeviceIdentifier, ADamagedCopyIsRestoredFromTheOtherAndOnlyBothLostMakeANewOne) {
  struct Case {
    const char* name;
    Copy main;
    Copy backup;
    bool keeps;          // the stored identifier comes back
    LogLevel level;      // the line that tells what happened
    const char* message; // part of that line
  };
  // Both copies missing is not listed, since that is a first launch and no damage. Info marks the
  // case where no log line is checked: the main file is good and just the backup is lost.
  const Case cases[] = {
      {"emptied", Copy::Empty, Copy::Good, true, LogLevel::Warning, "is empty; restored from"},
      {"deleted", Copy::Missing, Copy::Good, true, LogLevel::Warning, "is missing; restored from"},
      {"scribbled over", Copy::Garbage, Copy::Good, true, LogLevel::Warning, "holds no identifier"},
      {"a folder in its place", Copy::Folder, Copy::Good, true, LogLevel::Warning, "not a regular file"},
      {"a FIFO in its place", Copy::Fifo, Copy::Good, true, LogLevel::Warning, "not a regular file"},
      {"the copy emptied", Copy::Good, Copy::Empty, true, LogLevel::Info, ""},
      {"both emptied", Copy::Empty, Copy::Empty, false, LogLevel::Error, "is damaged"},
      {"a folder and no copy", Copy::Folder, Copy::Missing, false, LogLevel::Error, "is damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto file = folder.Path() / DeviceIdentifier::FileName;
    Make(file, c.main);
    Make(SafeFile::BackupPath(file), c.backup);
    WithinTimeLimit(std::chrono::seconds(5), c.name, [&] {
      Engine::Log::Capture capture;
      const DeviceIdentifier::Result result = DeviceIdentifier::Load(folder.Path());
      EXPECT_TRUE(result.damaged);
      // Compares two truths: where both copies are lost, the new identifier must also differ from
      // the stored one.
      EXPECT_EQ(result.id == StoredId, c.keeps) << result.id;
      EXPECT_EQ(result.made, !c.keeps);
      EXPECT_TRUE(DeviceIdentifier::IsWellFormed(result.id));
      if (c.level != LogLevel::Info) {
        EXPECT_TRUE(capture.Contains(c.level, c.message));
        EXPECT_TRUE(capture.Contains(c.level, file.string()));
      }
      // Whatever could be repaired was: the next launch reads the same identifier quietly.
      Engine::Log::Capture next;
      // The second capture starts empty, so warnings from the first load do not count here. Even
      // where a folder or FIFO stood, a readable file must now be in its place.
      const DeviceIdentifier::Result again = DeviceIdentifier::Load(folder.Path());
      EXPECT_EQ(again.id, result.id);
      EXPECT_FALSE(again.damaged);
      EXPECT_EQ(next.Count(LogLevel::Warning) + next.Count(LogLevel::Error), 0U);
    });
  }
}
