/*
 * Checks saving and loading of a player's record through real files in a temporary folder. A save
 * turns the record into signed JSON, scrambles it and writes it to a file named after the user,
 * with the previous good file kept as backup. A load goes the other way and falls back to the
 * backup when the main file is broken or gone. The tests put other bytes in these places between
 * the calls, then compare the record in memory, the files on disk and the captured log lines.
 */
#include "game/Hotfix/GameData/GameData.h"

#include "engine/prefs/SafeFile.h"
#include "game/Hotfix/GameData/GameEntityJson.h"
#include "game/Package/Utility/Scramble.h"
#include "tests/engine/prefs/FileSizeLimit.h"
#include "tests/game/Hotfix/GameData/GameDataFixture.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <vector>

using Engine::LogLevel;
using Engine::SafeFile;

namespace {

std::string Scrambled(std::string text) {
  Scramble::Apply(std::span<char>(text.data(), text.size()));
  return text;
}

using GameDataTest = GameDataFixture;

} // namespace

TEST_F(GameDataTest, AnUntouchedRecordRoundTripsThroughTheFile) {
  ASSERT_TRUE(Data().SaveEntity("u1"));
  // Puts something else in memory, so that the comparison below fails if the load does nothing.
  Data().SetEntity(Progress(9));
  Data().LoadEntity("u1");
  EXPECT_EQ(Data().GetEntity(), GameEntity{});
}

TEST_F(GameDataTest, TheFileIsNamedAfterTheUserAndHoldsTheScrambledJson) {
  Data().SetEntity(Progress(7));
  ASSERT_TRUE(Data().SaveEntity("device-42"));
  const auto file = mFolder.Path() / "device-42.data";
  ASSERT_EQ(FileOf("device-42"), file);
  ASSERT_TRUE(std::filesystem::exists(file));

  const std::string json = GameEntityJson::ToSignedJson(Data().GetEntity());
  const std::string bytes = TempFolder::ReadText(file);
  // Scrambling changes the bytes but not their number, and applying it again restores the JSON.
  ASSERT_EQ(bytes.size(), json.size());
  EXPECT_NE(bytes, json);
  EXPECT_EQ(Scrambled(bytes), json);

  GameData other;
  other.LoadEntity("device-42");
  EXPECT_EQ(other.GetEntity(), Progress(7));
}

TEST_F(GameDataTest, AUserWithoutAFileKeepsTheCurrentRecord) {
  Data().SetEntity(Progress(3));
  EXPECT_FALSE(Data().HasDataFile("newcomer"));
  Engine::Log::Capture capture;
  Data().LoadEntity("newcomer");
  // No file means nothing to read, not an error: the record stays and nothing is logged as a
  // warning or error.
  EXPECT_EQ(Data().GetEntity(), Progress(3));
  EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0U);
}

TEST_F(GameDataTest, AnEmptyUserIdReadsAndWritesNothing) {
  Data().SetEntity(Progress(3));
  EXPECT_FALSE(Data().HasDataFile(""));
  EXPECT_FALSE(Data().SaveEntity(""));
  // An empty id is passed over quietly, whereas an id that cannot name a file makes the load
  // throw.
  EXPECT_NO_THROW(Data().LoadEntity(""));
  EXPECT_TRUE(std::filesystem::is_empty(mFolder.Path()));
  EXPECT_EQ(Data().GetEntity(), Progress(3));
}

TEST_F(GameDataTest, AUserIdThatWouldLeaveTheFolderIsRefused) {
  Engine::Log::Capture capture;
  // The last id is given its length of 3, since the literal alone would end at the zero byte and
  // become a plain "a".
  for (const std::string& id : std::vector<std::string>{"../evil", "a/b", "a\\b", std::string("a\0b", 3)}) {
    EXPECT_FALSE(Data().SaveEntity(id));
    EXPECT_FALSE(Data().HasDataFile(id));
    // A save reports a bad id through its return value, a load by throwing.
    EXPECT_THROW(Data().LoadEntity(id), GameDataLoadError);
  }
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot name a file"));
  EXPECT_TRUE(std::filesystem::is_empty(mFolder.Path()));
  EXPECT_FALSE(std::filesystem::exists(mFolder.Path().parent_path() / "evil.data"));
}

TEST_F(GameDataTest, EachSaveKeepsThePreviousGoodFileAsBackup) {
  Data().SetEntity(Progress(1));
  ASSERT_TRUE(Data().SaveEntity("u"));
  Data().SetEntity(Progress(2));
  ASSERT_TRUE(Data().SaveEntity("u"));
  const auto backup = SafeFile::BackupPath(FileOf("u"));
  // The backup is one save behind: after saving levels 1 and 2 it holds level 1.
  EXPECT_EQ(TempFolder::ReadText(backup), GameData::EncodeFile(Progress(1)));
  EXPECT_FALSE(std::filesystem::exists(SafeFile::TemporaryPath(FileOf("u"))));
}

TEST_F(GameDataTest, ABrokenFileLoadsTheBackupAndIsKeptAsideByTheNextSave) {
  Data().SetEntity(Progress(1));
  ASSERT_TRUE(Data().SaveEntity("u"));
  Data().SetEntity(Progress(2));
  ASSERT_TRUE(Data().SaveEntity("u"));
  // The start of a valid record, cut off before the value. It is scrambled properly, so it is the
  // JSON parser that stops on it.
  const std::string broken = Scrambled(R"({"playerEntity":{"level":)");
  TempFolder::WriteText(FileOf("u"), broken);

  GameData next;
  Engine::Log::Capture capture;
  ASSERT_NO_THROW(next.LoadEntity("u"));
  // Level 2 was in the broken file, so the load goes back to the level 1 of the backup.
  EXPECT_EQ(next.GetEntity(), Progress(1));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, FileOf("u").string()));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "parse error"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "loaded the backup"));

  // A change after the recovery, to tell the new file from the backup it came from.
  next.GetEntity().playerEntity.level = 5;
  ASSERT_TRUE(next.SaveEntity("u"));
  EXPECT_EQ(TempFolder::ReadText(SafeFile::BrokenPath(FileOf("u"))), broken);
  EXPECT_EQ(TempFolder::ReadText(SafeFile::BackupPath(FileOf("u"))), GameData::EncodeFile(Progress(1)))
      << "the broken file never becomes the backup";
  GameData after;
  after.LoadEntity("u");
  EXPECT_EQ(after.GetEntity().playerEntity.level, 5);
}

TEST_F(GameDataTest, ABrokenFileWithoutBackupThrowsAndIsNeverOverwritten) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // The cases fail at different stages. The first four do not give JSON after unscrambling,
  // including the plain JSON, which unscrambling garbles. The last two parse, but a value does not
  // fit its field, so the reason names the field. 99999999999999999999 has 20 digits and is beyond
  // even a 64-bit integer. The random bytes are given their length because they contain a zero.
  const Case cases[] = {
      {"truncated", GameData::EncodeFile(Progress(4)).substr(0, 40), "parse error"},
      {"random bytes", std::string("\x17\x93\xfe\x00\x41\x42\xff\x10", 8), "parse error"},
      {"scrambled non-JSON", Scrambled("this is not a saved game"), "parse error"},
      {"plain JSON, not scrambled", GameEntityJson::ToJson(Progress(4)), "parse error"},
      {"wrong shape", Scrambled(R"({"bagEntity":{"itemEntityList":5}})"), "bagEntity.itemEntityList"},
      {"huge number", Scrambled(R"({"playerEntity":{"level":99999999999999999999}})"), "playerEntity.level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string userId = std::string("user-") + std::to_string(&c - cases);
    TempFolder::WriteText(FileOf(userId), c.bytes);
    // Level 8 is in none of the files, so finding it after the failed load proves that the load
    // left the record alone.
    Data().SetEntity(Progress(8));
    Engine::Log::Capture capture;
    try {
      Data().LoadEntity(userId);
      // Reached when nothing was thrown. It notes the failure without leaving the test, so the
      // checks below still run.
      ADD_FAILURE() << "expected GameDataLoadError";
    } catch (const GameDataLoadError& error) {
      EXPECT_EQ(error.Path(), FileOf(userId));
      EXPECT_NE(error.Reason().find(c.reason), std::string::npos) << error.Reason();
      EXPECT_NE(std::string(error.what()).find(FileOf(userId).string()), std::string::npos);
    }
    EXPECT_TRUE(capture.Contains(LogLevel::Error, FileOf(userId).string()));
    EXPECT_EQ(Data().GetEntity(), Progress(8)) << "the record in memory stays";
    // A file that cannot be loaded still counts as a saved game.
    EXPECT_TRUE(Data().HasDataFile(userId));

    // Whatever is saved later, the file that did not load is still there, aside.
    ASSERT_TRUE(Data().SaveEntity(userId));
    EXPECT_EQ(TempFolder::ReadText(SafeFile::BrokenPath(FileOf(userId))), c.bytes);
    // The sole earlier file was broken, and a broken file goes aside instead of becoming the
    // backup.
    EXPECT_FALSE(std::filesystem::exists(SafeFile::BackupPath(FileOf(userId))));
  }
}

TEST_F(GameDataTest, BothFileAndBackupBrokenNamesBothReasons) {
  ASSERT_TRUE(Data().SaveEntity("u"));
  // The two texts are broken in different ways, an unfinished object here and a list in the
  // backup, so each message can be traced to its file.
  TempFolder::WriteText(FileOf("u"), Scrambled("{"));
  TempFolder::WriteText(SafeFile::BackupPath(FileOf("u")), Scrambled("[]"));
  try {
    Data().LoadEntity("u");
    FAIL() << "expected GameDataLoadError";
  } catch (const GameDataLoadError& error) {
    EXPECT_NE(error.Reason().find("parse error"), std::string::npos) << error.Reason();
    EXPECT_NE(error.Reason().find("expected an object, found a list"), std::string::npos) << error.Reason();
  }
}

TEST_F(GameDataTest, AnEmptyFileLeavesTheRecordOrFallsBackToTheBackup) {
  TempFolder::WriteText(FileOf("u"), "");
  Data().SetEntity(Progress(6));
  // With no backup to turn to, an empty file is treated like a missing one and does not throw.
  EXPECT_NO_THROW(Data().LoadEntity("u"));
  EXPECT_EQ(Data().GetEntity(), Progress(6));

  ASSERT_TRUE(Data().SaveEntity("u")); // the empty file is set aside, not backed up
  ASSERT_TRUE(Data().SaveEntity("u")); // now there is a good backup
  TempFolder::WriteText(FileOf("u"), "");
  // Clears the record in memory, so level 6 can come back from the backup alone.
  Data().SetEntity(GameEntity{});
  Data().LoadEntity("u");
  EXPECT_EQ(Data().GetEntity(), Progress(6));
}

TEST_F(GameDataTest, OnlyTheBackupLeftStillCountsAsASavedGame) {
  Data().SetEntity(Progress(1));
  ASSERT_TRUE(Data().SaveEntity("u"));
  // The first save had no earlier file to keep, so it takes a second one to make the backup.
  ASSERT_TRUE(Data().SaveEntity("u"));
  std::filesystem::remove(FileOf("u"));
  EXPECT_TRUE(Data().HasDataFile("u")) << "so the player is not given a new game over it";
  Data().SetEntity(GameEntity{});
  Data().LoadEntity("u");
  EXPECT_EQ(Data().GetEntity(), Progress(1));
}

TEST_F(GameDataTest, AFailedWriteLeavesFileAndRecordAndIsReported) {
  Data().SetEntity(Progress(1));
  ASSERT_TRUE(Data().SaveEntity("u"));
  const std::string before = TempFolder::ReadText(FileOf("u"));
  GameEntity bigger = Progress(2);
  // The extra items make the new file far longer than the old one plus the 10 bytes allowed below,
  // so the write must fail.
  for (int i = 0; i < 200; ++i) {
    bigger.bagEntity.itemEntityList.push_back(std::make_unique<ItemEntity>(i, 0, i, i));
  }
  Data().SetEntity(bigger);
  Engine::Log::Capture capture;
  bool saved = true;
  {
    // The limit ends with this block, before the files are read and the results reported.
    FileSizeLimit limit(before.size() + 10);
    saved = Data().SaveEntity("u");
  }
  EXPECT_FALSE(saved);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, FileOf("u").string()));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "File too large"));
  EXPECT_EQ(TempFolder::ReadText(FileOf("u")), before);
  // A failed save does not undo the record in memory, so the progress can still be saved later.
  EXPECT_EQ(Data().GetEntity(), bigger);

  // A missing folder that cannot be made (a file stands in its place) fails the same way.
  TempFolder::WriteText(mFolder.Path() / "blocked", "");
  // The path now leads through a plain file, where no folder can be created. SetUp sets the path
  // anew for the next test.
  Engine::Application::SetPersistentDataPath(mFolder.Path() / "blocked" / "inner");
  EXPECT_FALSE(Data().SaveEntity("u"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "blocked"));
}
