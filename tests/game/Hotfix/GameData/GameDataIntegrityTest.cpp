/*
 * Checks that a save which is still readable JSON but has changed since it was written is refused,
 * and that saves without a digest are still accepted. The tests build the JSON text, damage it,
 * scramble it as the game does and put it in place of the user's file. A fresh GameData then loads
 * it, so the result can come from nowhere but the disk. Refusal leads to the backup, or to an
 * exception when there is none.
 */
#include "engine/prefs/SafeFile.h"
#include "game/Hotfix/GameData/Entity/EquipmentItemEntity.h"
#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GameData/GameEntityJson.h"
#include "game/Package/Utility/Scramble.h"
#include "tests/engine/prefs/TimeLimit.h"
#include "tests/game/Hotfix/GameData/GameDataFixture.h"

#include <gtest/gtest.h>

using Engine::LogLevel;
using Engine::SafeFile;

namespace {

// Apply works in place on the by-value copy. Applying it twice gives the text back, so this helper
// also turns file contents into JSON.
std::string ScrambledSave(std::string text) {
  Scramble::Apply(std::span<char>(text.data(), text.size()));
  return text;
}

// The saved text with the first `from` replaced by `to`.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // The first match counts: in Progress(7) the text "level":2 is found at the skill, because the
  // player's level is 7.
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

// One bit of the first byte of `member` flipped: "bagEntity" becomes "cagEntity".
std::string BitFlipped(std::string text, std::string_view member) {
  const size_t at = text.find(member);
  EXPECT_NE(at, std::string::npos) << member;
  // Flipping the lowest bit keeps the length and gives another letter, so the text remains valid
  // JSON and the parser alone would not notice.
  text[at] = static_cast<char>(text[at] ^ 1);
  return text;
}

using GameDataIntegrityTest = GameDataFixture;

} // namespace

TEST_F(GameDataIntegrityTest, ASaveThatParsesButIsDamagedIsRefusedAndTheBackupKeepsTheProgress) {
  const std::string signedText = GameEntityJson::ToSignedJson(Progress(7));
  const std::string oldText = GameEntityJson::ToJson(Progress(7)); // written before saves had a digest
  struct Case {
    const char* name;
    std::string text; // before scrambling
    const char* reason;
  };
  // The reasons show which check stops each text. Signed texts fail on the digest. The fourth case
  // puts an extra 0 in front of the digest, making it one character longer, and is reported for
  // its place rather than as a mismatch. Texts without a digest fail on the missing member, named
  // by its path.
  const Case cases[] = {
      {"a bit flipped in a member name", BitFlipped(signedText, "bagEntity"), "digest does not match"},
      {"a bit flipped in a count", Replaced(signedText, "2500", "2501"), "digest does not match"},
      {"a level raised by hand", Replaced(signedText, "\"level\":7", "\"level\":70"),
       "digest does not match"},
      {"a digest digit changed", Replaced(signedText, "\"digest\":\"", "\"digest\":\"0"),
       "not where the writer"},
      {"an empty record", "{}", "gamePlayEntity: missing"},
      {"an old save missing its bag", BitFlipped(oldText, "bagEntity"), "bagEntity: missing"},
      {"an old save missing a count", Replaced(oldText, "\"count\"", "\"cOunt\""),
       "itemEntityList[0].count: missing"},
      {"an old save missing a skill's level", Replaced(oldText, "\"level\":2", "\"levex\":2"),
       "skillItemEntityList[0].level: missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The address difference is the case's index, giving user-0, user-1 and so on. With separate
    // files, no case sees the backup of another.
    const std::string userId = std::string("user-") + std::to_string(&c - cases);
    // A failed ASSERT inside the lambda returns from the lambda, so the loop still goes on to the
    // next case.
    WithinTimeLimit(std::chrono::seconds(10), c.name, [&] {
      Data().SetEntity(Progress(3));
      ASSERT_TRUE(Data().SaveEntity(userId));
      Data().SetEntity(Progress(4));
      ASSERT_TRUE(Data().SaveEntity(userId)); // the backup now holds level 3
      const std::string damaged = ScrambledSave(c.text);
      TempFolder::WriteText(FileOf(userId), damaged);

      GameData loaded;
      Engine::Log::Capture capture;
      ASSERT_NO_THROW(loaded.LoadEntity(userId));
      // Level 4 was in the file that got damaged, so the backup's level 3 is the newest progress
      // left.
      EXPECT_EQ(loaded.GetEntity(), Progress(3)) << "the last good save, not an empty game";
      EXPECT_TRUE(capture.Contains(LogLevel::Error, c.reason));
      EXPECT_TRUE(capture.Contains(LogLevel::Error, FileOf(userId).string()));
      EXPECT_TRUE(capture.Contains(LogLevel::Warning, "loaded the backup"));

      // The next save sets the damaged file aside; the good backup is not replaced by it.
      ASSERT_TRUE(loaded.SaveEntity(userId));
      // The bytes are kept exactly as they were found.
      EXPECT_EQ(TempFolder::ReadText(SafeFile::BrokenPath(FileOf(userId))), damaged);
      EXPECT_EQ(TempFolder::ReadText(SafeFile::BackupPath(FileOf(userId))),
                GameData::EncodeFile(Progress(3)));

      // Without a backup the damage stops the entry instead of resetting the player.
      std::filesystem::remove(SafeFile::BackupPath(FileOf(userId)));
      // The save above wrote a good file, so the damage has to be put back first.
      TempFolder::WriteText(FileOf(userId), damaged);
      GameData alone;
      EXPECT_THROW(alone.LoadEntity(userId), GameDataLoadError);
    });
  }
}

TEST_F(GameDataIntegrityTest, OldSavesWithoutADigestStillLoadAndTheNextSaveAddsOne) {
  const std::string oldBytes = ScrambledSave(GameEntityJson::ToJson(Progress(5)));
  TempFolder::WriteText(FileOf("old"), oldBytes);
  Engine::Log::Capture capture;
  Data().LoadEntity("old");
  EXPECT_EQ(Data().GetEntity(), Progress(5));
  EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0U);

  ASSERT_TRUE(Data().SaveEntity("old"));
  EXPECT_EQ(TempFolder::ReadText(SafeFile::BackupPath(FileOf("old"))), oldBytes)
      << "a good old save is the backup";
  // Scrambling the file's bytes a second time yields the JSON.
  const std::string now = ScrambledSave(TempFolder::ReadText(FileOf("old")));
  // The digest is taken over the JSON without the digest member, and that member closes the
  // object, hence the brace right after it.
  EXPECT_NE(now.find("\"digest\":\"" + GameEntityJson::Digest(GameEntityJson::ToJson(Progress(5))) + "\"}"),
            std::string::npos)
      << now;
  // Equipment's extra members and a line end added by an editor do not break the check.
  GameEntity equipped = Progress(2);
  auto sword = std::make_unique<EquipmentItemEntity>(18, 1, 200, 1);
  sword->level = 3;
  equipped.bagEntity.itemEntityList.push_back(std::move(sword));
  const GameEntityJson::ReadResult read =
      GameEntityJson::FromSavedJson(GameEntityJson::ToSignedJson(equipped) + "\n");
  EXPECT_EQ(read.status, GameEntityJson::Status::Ok) << read.error;
}
