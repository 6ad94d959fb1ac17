/*
 * Drives the upgrade screen as a player would, by taps that start at the battle screen, and reads
 * the results back from the texts and objects on it. A tap on the upgrade button reaches the
 * module, and the checks then cover the level, the gold, the hero's property and the redrawn texts
 * together. The first case buys one level and is refused the next; the second starts at the top
 * level, where the screen switches to its other layout. The screen must be open before any of its
 * texts are read.
 */
#include "game/Hotfix/GameUi/UpgradeUi/View/UpgradeView.h"

#include "engine/ui/Text.h"
#include "game/Hotfix/GameDocument/Table/UpgradeTable.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/ActorData/HeroData.h"
#include "game/Hotfix/GameUi/BattleUi/View/BattleView.h"
#include "game/Hotfix/GameUi/UpgradeUi/Module/UpgradeModule.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "tests/game/Hotfix/GameUi/Support/ScreenFixture.h"

namespace upgrade_view_test {

// Upgrade level 0 grants nothing and costs 50 gold; level 1 grants 30 MaxLife, 3 Attack,
// 0.01 Power and 0.02 Defense.
class UpgradeViewTest : public screen_test::ScreenFixture {
protected:
  UpgradeView* Screen() { return Open<UpgradeModule>().GetUpgradeView(); }
  // The result of the lookup is used directly, so the path must name an object that carries a
  // Text.
  std::string TextOf(const std::string& path) { return FindComponent<Engine::Text>(Screen(), path)->text(); }
  // The upgrade entry sits under the home menu, so the menu is tapped first. The helper returns
  // void because the ASSERT macros leave a function with a plain return.
  void OpenFromTheBattleScreen() {
    ASSERT_TRUE(Tap(BattleView::Current(), "Content/Menu"));
    ASSERT_TRUE(Tap(BattleView::Current(), "Content/HomeMenu/Upgrade"));
    ASSERT_NE(Screen(), nullptr);
  }
};

TEST_F(UpgradeViewTest, RaisingAnAttributePaysTheLevelAndStrengthensTheHero) {
  SetCount(GameDefine::goldCoinId, 120);
  // Read before the purchase, so the later check measures the gain of 30 and does not depend on
  // the hero's base value.
  const float maxLifeBefore = TheHero().heroData->GetPropertyValue(10);
  OpenFromTheBattleScreen();
  EXPECT_EQ(TextOf("Content/Panel/Level/Normal/Old"), "0");
  EXPECT_EQ(TextOf("Content/Panel/Level/Normal/New"), "1");
  EXPECT_EQ(TextOf("Content/Panel/MaxLife/Normal/New"), "30");
  EXPECT_EQ(TextOf("Content/Panel/Power/Normal/New"), "0.01") << "fractions keep two decimals";
  EXPECT_EQ(TextOf("Content/Panel/Cost0/Count"), "50");

  ASSERT_TRUE(Tap(Screen(), "Content/Panel/UpgradeButton"));
  EXPECT_EQ(Open<UpgradeModule>().upgradeModuleData.upgradeLevel, 1);
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::goldCoinId), 70);
  EXPECT_FLOAT_EQ(TheHero().heroData->GetPropertyValue(10), maxLifeBefore + 30.0F);
  // What stood under New now stands under Old without the screen being reopened: level 1 and 30
  // MaxLife. Gold went from 120 to 70.
  EXPECT_EQ(TextOf("Content/Panel/Level/Normal/Old"), "1");
  EXPECT_EQ(TextOf("Content/Panel/MaxLife/Normal/Old"), "30");
  EXPECT_TRUE(SoundPlayed("Button"));

  // The next level costs more than is left: the tip, nothing bought.
  const std::string next = TextOf("Content/Panel/Cost0/Count");
  // The tap itself succeeds; the refusal shows in the unchanged level, the tip and the same cost
  // text as before.
  ASSERT_TRUE(Tap(Screen(), "Content/Panel/UpgradeButton"));
  EXPECT_EQ(Open<UpgradeModule>().upgradeModuleData.upgradeLevel, 1);
  EXPECT_EQ(tips, (std::vector<std::string>{ErrorText(Game::GetItemErrorCodeId(GameDefine::goldCoinId))}));
  EXPECT_EQ(TextOf("Content/Panel/Cost0/Count"), next);
}

TEST_F(UpgradeViewTest, AtTheTopLevelTheValuesShowWhatWasReachedAndTheButtonRefuses) {
  // Levels count from 0, so the top is one less than the number of rows: three rows would give
  // level 2.
  const int32_t top = static_cast<int32_t>(UpgradeTable::instance().GetEntryList().size()) - 1;
  UpgradeModuleData& data = Open<UpgradeModule>().upgradeModuleData;
  data.upgradeLevel = top;
  // Changing the level alone is not a purchase, so the data is brought up to date by hand, before
  // the screen opens and reads it.
  data.UpdateData();
  ASSERT_TRUE(data.IsMaxLevel());
  OpenFromTheBattleScreen();
  EXPECT_FALSE(Find(Screen(), "Content/Panel/Level/Normal")->ActiveSelf());
  EXPECT_TRUE(Find(Screen(), "Content/Panel/Level/Max")->ActiveSelf());
  EXPECT_EQ(TextOf("Content/Panel/Level/Max/Value"), std::to_string(top));
  EXPECT_FALSE(Find(Screen(), "Content/Panel/Cost0")->ActiveSelf());
  EXPECT_TRUE(Find(Screen(), "Content/Panel/UpgradeButton/Disabled")->ActiveSelf());
  // The Disabled mark does not block the tap. It still goes through, and the module's own refusal
  // produces the tip.
  ASSERT_TRUE(Tap(Screen(), "Content/Panel/UpgradeButton"));
  EXPECT_EQ(tips, (std::vector<std::string>{ErrorText(UpgradeModule::ErrorMaxLevel)}));
  ASSERT_TRUE(Tap(Screen(), "Content/Panel/CloseButton"));
  // Once closed, the module hands out no view, so the lookup gives null.
  EXPECT_EQ(Screen(), nullptr);
}

} // namespace upgrade_view_test
