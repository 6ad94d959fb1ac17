/*
 * Tests the shared helpers for texts and messages: compact counts, error codes, the choice between
 * tip and message box, and the award window. Output goes through replaceable presenters, whose
 * calls end up in lists such as tips and awards. An empty text is shown nowhere, which is how
 * unknown codes, items and keys stay silent.
 */
#include "game/Hotfix/Miscellaneous/Game.h"

#include "tests/game/Hotfix/GameUi/ModuleFixture.h"

#include <gtest/gtest.h>

namespace {

class GameTest : public ModuleFixture {};

TEST_F(GameTest, CompactCountsSwitchUnitsAtAMillionAndAboveAHundredMillion) {
  // Units cut off, they do not round: 1234567 / 10000 gives 123, and 987654321098 / 100000000
  // gives 9876. The upper switch comes only above a hundred million, so exactly that many still
  // reads 10000万.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},
      {999999, "999999"},
      {1000000, "100万"},
      {1234567, "123万"},
      {100000000, "10000万"},
      {100000001, "1亿"},
      {987654321098, "9876亿"},
      {-5, "-5"},
  };
  for (const auto& [count, text] : cases) {
    EXPECT_EQ(Game::GetScaledCountString(count), text) << count;
  }
}

TEST_F(GameTest, ErrorCodesShowTheirTextOrTheMissingItem) {
  const std::pair<int32_t, const char*> cases[] = {
      {-1000100, "小瓶生命药水不足"},                 // an item code names the item
      {-1000201, "魔晶石不足"},       {-1000105, ""}, // no such item: nothing shown
      {-5, "单次最多购买10000个"},    {-777, ""},     // no such code
  };
  for (const auto& [code, text] : cases) {
    EXPECT_EQ(Game::GetErrorCodeMessage(code), text) << code;
    tips.clear();
    Game::ShowErrorCodeMessage(code, 0);
    EXPECT_EQ(tips, *text == '\0' ? std::vector<std::string>{} : std::vector<std::string>{text}) << code;
  }
  // Item codes are -1000000 minus the item id, so -1000100 above stands for item 100.
  EXPECT_EQ(Game::GetItemErrorCodeId(105), -1000105);
}

TEST_F(GameTest, TheStyleChoosesTipOrMessageBox) {
  std::vector<std::string> boxes;
  Game::GetPresenters().showConfirmMessageBox = [&boxes](const std::string& text) { boxes.push_back(text); };
  Game::ShowErrorMessage("a", 0);
  Game::ShowErrorMessage("b", 1);
  // Style 0 gives a tip and 1 a box; 2 gives neither.
  Game::ShowErrorMessage("c", 2);
  Game::ShowErrorMessage("", 1);
  EXPECT_EQ(tips, (std::vector<std::string>{"a"}));
  EXPECT_EQ(boxes, (std::vector<std::string>{"b"}));

  // Item 999 does not exist, so only the second call adds a box.
  Game::ShowLackOfItemError(999, 1);
  Game::ShowLackOfItemError(3, 1);
  EXPECT_EQ(boxes, (std::vector<std::string>{"b", "体力不足"}));
  Game::ShowLocalizationText("SaveSucceed");
  Game::ShowLocalizationText("NoSuchText");
  EXPECT_EQ(tips, (std::vector<std::string>{"a", "进度保存成功"}));
}

TEST_F(GameTest, TipsWithoutTheirScreenGoToTheLogAndBadFormatsAreReported) {
  // Without presenters, the tip has nowhere to go but the log.
  Game::GetPresenters() = {};
  Engine::Log::Capture capture;
  Game::ShowTipMessage("天黑了");
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "天黑了"));
  EXPECT_EQ(Game::Format("{0}×{1}", "金币", 5), "金币×5");
  // Two arguments fill {0} and {1} only. The pattern asking for {2} comes back unchanged and is
  // logged as an error.
  EXPECT_EQ(Game::Format("{0}×{2}", "金币", 5), "{0}×{2}");
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "{0}×{2}"));
}

TEST_F(GameTest, TheAwardWindowShowsOnlyForAtLeastOneEntry) {
  Game::ShowAwardList(std::vector<TypeItemData>{});
  // A single item is wrapped into a list of one, while the empty list before it opens nothing.
  Game::ShowAwardList(TypeItemData{0, 1, 5});
  EXPECT_EQ(awards, (std::vector<std::vector<TypeItemData>>{{{0, 1, 5}}}));
  EXPECT_EQ(Game::GetItemName(1), "钻石");
  EXPECT_EQ(Game::GetItemName(999), "");
}

} // namespace
