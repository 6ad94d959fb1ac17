/*
 * Checks that the player screen shows the hero's current values, follows experience and level
 * changes while open, and closes again. The tests reach it as a player does, by tapping the head
 * button on the battle screen. Expected texts are worked out from the hero's data, the player
 * table and the localized formats instead of fixed numbers, so they follow changes in the tables.
 * Screen() looks the view up on every call, because the view comes and goes during a test.
 */
#include "game/Hotfix/GameUi/PlayerUi/View/PlayerView.h"

#include "engine/ui/Text.h"
#include "game/Hotfix/GameDocument/Table/PlayerTable.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/ActorData/HeroData.h"
#include "game/Hotfix/GamePlay/Bridge/GamePlayBridge.h"
#include "game/Hotfix/GameUi/BattleUi/View/BattleView.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "tests/game/Hotfix/GameUi/Support/ScreenFixture.h"

#include <cmath>

namespace player_view_test {

class PlayerViewTest : public screen_test::ScreenFixture {
protected:
  PlayerView* Screen() { return Open<PlayerModule>().GetPlayerView(); }
  std::string Value(const std::string& row) {
    // The screen must be open and the row must exist, since the found component is used without a
    // check.
    return FindComponent<Engine::Text>(Screen(), "Content/Panel/" + row + "/Value")->text();
  }
  std::string Label(const std::string& row) {
    return FindComponent<Engine::Text>(Screen(), "Content/Panel/" + row + "/Label")->text();
  }
  int32_t Level() { return Open<PlayerModule>().playerModuleData.playerLevel; }
  int64_t NextLevelExp() { return PlayerTable::instance().GetEntry(Level())->nextLevelExp; }
  // Every row as the hero stands now: the level, then the nine attributes rounded.
  void ExpectTheHerosValues() {
    EXPECT_EQ(Value("Row0"), std::to_string(Level()));
    // Row0 is taken by the level, so attribute i sits one row further down: RowPropertyTypes[0] is
    // compared with Row1.
    for (size_t i = 0; i < std::size(PlayerView::RowPropertyTypes); ++i) {
      const float value = TheHero().heroData->GetPropertyValue(PlayerView::RowPropertyTypes[i]);
      // In the default rounding mode nearbyint takes halves to the even neighbour: 344.5 reads 344
      // and 345.5 reads 346.
      EXPECT_EQ(Value("Row" + std::to_string(i + 1)),
                std::to_string(static_cast<int64_t>(std::nearbyint(value))))
          << "row " << i + 1;
    }
  }
};

TEST_F(PlayerViewTest, TheHeadButtonShowsTheHerosValuesAndTheyFollowALevelUp) {
  SetCount(GameDefine::expId, 0);
  Frames(1);
  ASSERT_TRUE(Tap(BattleView::Current(), "Content/Head"));
  ASSERT_NE(Screen(), nullptr) << "the head button opens the player screen";
  Frames(1);
  const int32_t levelBefore = Level();
  ExpectTheHerosValues();
  EXPECT_EQ(Label("Row0"), Localization::GetText("PlayerUi_Level"));
  EXPECT_EQ(Label("Row1"), Localization::GetText("PlayerUi_MaxLife"));
  EXPECT_EQ(Label("Experience"), Localization::GetText("PlayerUi_Exp"));
  EXPECT_EQ(Value("Experience"), Game::Format(Localization::GetText("PlayerUi_ExpValue"), 0, NextLevelExp()));

  // Experience gained while the screen is open shows at once.
  const int64_t need = NextLevelExp();
  // The next step adds need - 10, which has to be positive and still fall short of the level.
  ASSERT_GT(need, 10);
  DataMediator::UpdateAddItem(GameDefine::expId, need - 10);
  EXPECT_EQ(Value("Experience"), Game::Format(Localization::GetText("PlayerUi_ExpValue"), need - 10, need));

  // A level-up raises the level and the attributes on the open screen.
  const std::string maxLifeBefore = Value("Row1");
  // On top of need - 10 this makes need + 5: one level is paid for and 5 remain, the amount
  // expected at the end.
  DataMediator::UpdateAddItem(GameDefine::expId, 15);
  Frames(1);
  ASSERT_EQ(Level(), levelBefore + 1);
  EXPECT_EQ(Value("Row0"), std::to_string(levelBefore + 1));
  EXPECT_NE(Value("Row1"), maxLifeBefore) << "a higher level has more life";
  ExpectTheHerosValues();
  EXPECT_EQ(Value("Experience"), Game::Format(Localization::GetText("PlayerUi_ExpValue"), 5, NextLevelExp()));

  ASSERT_TRUE(Tap(Screen(), "Content/Panel/CloseButton"));
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_FALSE(gameUi->HasView(ViewId::PlayerUi));
  EXPECT_TRUE(SoundPlayed("Close"));
}

TEST_F(PlayerViewTest, AtTheTopLevelTheExperienceShowsWhatIsHeldWithoutANextStep) {
  int32_t top = 0;
  // Counts rows upward from level 1 until one is missing, so top is the last level of the unbroken
  // run. An unloaded table would leave 0, which the assertion below catches.
  while (PlayerTable::instance().GetEntry(top + 1)) {
    ++top;
  }
  ASSERT_GT(top, 1);
  Open<PlayerModule>().playerModuleData.playerLevel = top;
  // The level was written straight into the module's data, past the level-up rule, so the hero has
  // to be told separately.
  GamePlayBridge::UpdateHeroLevel();
  // Set only once the level is the top one; at a lower level the experience could be spent on
  // level-ups.
  SetCount(GameDefine::expId, 1234);
  ASSERT_TRUE(Tap(BattleView::Current(), "Content/Head"));
  ASSERT_NE(Screen(), nullptr);
  Frames(1);
  EXPECT_EQ(Value("Row0"), std::to_string(top));
  ExpectTheHerosValues();
  EXPECT_EQ(Value("Experience"), Game::Format(Localization::GetText("PlayerUi_ExpTop"), 1234));
}

} // namespace player_view_test
