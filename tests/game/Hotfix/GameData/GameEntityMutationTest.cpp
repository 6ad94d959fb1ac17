/*
 * Feeds ten thousand randomly damaged copies of one save text to the JSON reader, and every
 * fiftieth also through a scrambled file and LoadEntity. RichJson builds the base text, Mutate
 * damages a copy of it, and the test then holds each result to a rule: a refusal must carry an
 * error text, and an accepted record must survive another write and read. One generator runs
 * through all inputs, so input i depends on the draws before it and can be repeated only by
 * starting from the first.
 */
#include "game/Hotfix/GameData/Entity/EquipmentItemEntity.h"
#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GameData/GameEntityJson.h"
#include "game/Package/Utility/Scramble.h"
#include "tests/game/Hotfix/GameData/GameDataFixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Status = GameEntityJson::Status;

// Fills the item, skill and store lists, with a repeated skill id and one equipment item whose
// extra members also reach the text, so that mutations can hit each kind of element.
std::string RichJson() {
  GameEntity entity;
  entity.gamePlayEntity = {0, 350, 120};
  entity.playerEntity.level = 7;
  entity.bagEntity.itemEntityList.push_back(std::make_unique<ItemEntity>(638000000000000017, 0, 0, 2500));
  auto sword = std::make_unique<EquipmentItemEntity>(638000000000000018, 1, 5001, 1);
  entity.bagEntity.itemEntityList.push_back(std::move(sword));
  entity.skillEntity.skillItemEntityList = {{3000, 1, true}, {3000, 2, false}, {4000, 5, true}};
  entity.upgradeEntity.upgradeLevel = 4;
  StorePageLimitEntity& page = entity.storeEntity.GetAddStorePageLimitEntity(1);
  page.GetAddStoreItemLimitEntity(101).boughtCount = 1;
  page.GetAddStoreItemLimitEntity(102).boughtCount = 9;
  return GameEntityJson::ToJson(entity);
}

// Pieces that make parsers and readers stumble.
const char* const Tokens[] = {"[",
                              "]",
                              "{",
                              "}",
                              ",",
                              ":",
                              "\"",
                              "null",
                              "true",
                              "false",
                              "1e999",
                              "-",
                              "0.5",
                              "-0",
                              "1e19",
                              "99999999999999999999",
                              "\"x\"",
                              "\\u0000",
                              "\\ud800",
                              "\xff",
                              "\xc3",
                              "\xef\xbb\xbf",
                              "{}",
                              "[]",
                              "\"itemEntityList\"",
                              "\"level\"",
                              "2147483648",
                              "-9223372036854775809"};

// Works on its own copy, so the base text stays whole for the next input. Applies one to four
// changes, each to the result of the one before.
std::string Mutate(std::string text, std::mt19937& random) {
  // Both ends are included: pick(3) gives 0 to 3, and pick(6) reaches the six numbered cases and
  // the default.
  const auto pick = [&](size_t bound) { return std::uniform_int_distribution<size_t>(0, bound)(random); };
  const size_t steps = 1 + pick(3);
  for (size_t step = 0; step < steps; ++step) {
    // May equal text.size(). insert, erase, resize and substr accept that position; only the byte
    // flip has to clamp it.
    const size_t at = pick(text.size());
    switch (pick(6)) {
    case 0: // flip a byte
      // An earlier step may have cut the text to nothing, and size() - 1 would then wrap around.
      if (!text.empty()) {
        // Shifting by 0 to 7 flips exactly one bit of the byte.
        text[std::min(at, text.size() - 1)] ^= static_cast<char>(1U << pick(7));
      }
      break;
    case 1: text.insert(at, 1, static_cast<char>(pick(255))); break;
    case 2: text.erase(at, pick(16)); break;
    case 3: text.resize(at); break;
    case 4: text.insert(at, Tokens[pick(std::size(Tokens) - 1)]); break;
    case 5: { // repeat a slice
      // Copied out first, because the insert below shifts the text. substr stops at the end, so
      // the slice may be shorter than drawn, or empty.
      const std::string slice = text.substr(at, pick(40));
      text.insert(pick(text.size()), slice);
      break;
    }
    default: { // replace a number with an extreme one
      // Takes the first digits at or after the position. If that falls inside a number, only the
      // rest of it is replaced, and a minus sign before it stays.
      const size_t digit = text.find_first_of("0123456789", at);
      if (digit != std::string::npos) {
        const size_t end = text.find_first_not_of("0123456789", digit);
        // When the digits run to the end of the text, end is npos and the length is huge; replace
        // cuts it to what is there. Indexes 10 to 15 are the tokens from "1e999" to
        // "99999999999999999999", so a token added before them shifts this choice.
        text.replace(digit, end - digit, Tokens[10 + pick(5)]);
      }
      break;
    }
    }
  }
  return text;
}

using GameEntityMutationTest = GameDataFixture;

} // namespace

TEST_F(GameEntityMutationTest, TenThousandMangledRecordsNeverCrashAndAlwaysSayWhy) {
  constexpr int Inputs = 10000;
  const std::string base = RichJson();
  std::mt19937 random(1225); // seeded: the same inputs on every run
  int ok = 0;
  int invalid = 0;
  for (int i = 0; i < Inputs; ++i) {
    const std::string text = Mutate(base, random);
    GameEntityJson::ReadResult result;
    ASSERT_NO_THROW(result = GameEntityJson::FromJson(text)) << i;
    // A text reduced to nothing gives NoRecord, which counts on neither side.
    if (result.status == Status::Invalid) {
      ++invalid;
      ASSERT_FALSE(result.error.empty()) << i;
    } else if (result.status == Status::Ok) {
      ++ok;
      // Whatever was accepted writes out and reads back as the same record.
      const GameEntityJson::ReadResult again =
          GameEntityJson::FromJson(GameEntityJson::ToJson(result.entity));
      ASSERT_EQ(again.status, Status::Ok) << i;
      ASSERT_EQ(again.entity, result.entity) << i;
    }

    // Every 50th input also goes through the file: it loads, or it is refused with the file's path,
    // as the saved-game reader (which also wants a digest or every member) says.
    if (i % 50 == 0) {
      // The saved-game reader may turn down a record that FromJson accepts, but where FromJson
      // gives no record both must return the same status.
      const GameEntityJson::Status savedStatus = GameEntityJson::FromSavedJson(text).status;
      ASSERT_TRUE(result.status == Status::Ok || savedStatus == result.status) << i;
      std::string bytes = text;
      Scramble::Apply(std::span<char>(bytes.data(), bytes.size()));
      const std::string userId = "m" + std::to_string(i);
      TempFolder::WriteText(GameData::GetDataFilePath(userId), bytes);
      // Starts from a default entity, so that the catch block can tell whether a refused load left
      // anything behind.
      Data().SetEntity(GameEntity{});
      Engine::Log::Capture quiet;
      try {
        Data().LoadEntity(userId);
        // Reached only when nothing was thrown, which is right for Ok and for NoRecord alike.
        EXPECT_NE(savedStatus, Status::Invalid) << i;
      } catch (const GameDataLoadError& error) {
        EXPECT_EQ(savedStatus, Status::Invalid) << i;
        EXPECT_EQ(error.Path(), GameData::GetDataFilePath(userId));
        EXPECT_EQ(Data().GetEntity(), GameEntity{});
      }
    }
  }
  // The mutations reach both sides: some inputs survive, most are refused.
  EXPECT_GT(ok, Inputs / 100);
  // More than 5000 refusals and more than 100 accepted records are required, so the loop can't
  // pass with one of its branches hardly tried.
  EXPECT_GT(invalid, Inputs / 2);
}
