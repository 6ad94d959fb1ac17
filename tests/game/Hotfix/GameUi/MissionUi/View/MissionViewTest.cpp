/*
 * Follows awards and red points across the battle, mission, award and upgrade screens. A test
 * changes an item count or the level, steps a frame, reads the dots, then taps its way to the
 * award or purchase and reads them again. The step matters: the tests let one frame pass between
 * changing a count and reading a dot. MissionFromASaveTest runs on the same helpers but replaces
 * Enter, so that play begins from a written save and the dots have to be right after a load.
 */
#include "game/Hotfix/GameUi/MissionUi/View/MissionView.h"

#include "engine/ui/Text.h"
#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GameUi/AwardUi/View/AwardView.h"
#include "game/Hotfix/GameUi/BattleUi/View/BattleView.h"
#include "game/Hotfix/GameUi/CommonView/CommonItemView0.h"
#include "game/Hotfix/GameUi/MissionUi/Module/MissionModule.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/GameUi/RedPointUi/Module/RedPointModule.h"
#include "game/Hotfix/GameUi/UpgradeUi/Module/UpgradeModule.h"
#include "game/Hotfix/GameUi/UpgradeUi/View/UpgradeView.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "tests/game/Hotfix/GameUi/Support/ScreenFixture.h"

namespace mission_view_test {

// Reaching level 1 is the main task's first stage: 100 gold and 30 stamina (Player.DailyAward).
class MissionViewTest : public screen_test::ScreenFixture {
protected:
  // Asks the module anew at each call, so a test does not hold on to a view that has been closed.
  MissionView* Screen() { return Open<MissionModule>().GetMissionView(); }
  bool Lit(const std::string& path) {
    // Reads the dot's own switch and not whether its parents are shown, so a lit dot may sit in a
    // closed menu. The path is relative to "Content/" and has to lead to an element that carries a
    // RedPoint, since the result of Find is used directly.
    return Find(BattleView::Current(), "Content/" + path + "/RedPoint/Dot")->ActiveSelf();
  }
};

TEST_F(MissionViewTest, TakingTheStageAwardFillsTheAwardWindowAndClearsTheRedPoint) {
  // Gold and stamina start at zero, so the counts after the tap are exactly the award.
  SetCount(GameDefine::goldCoinId, 0);
  SetCount(GameDefine::powerId, 0);
  Frames(1);
  ASSERT_EQ(MissionModule::GetTakeableCount(), 1);
  EXPECT_TRUE(Lit("Menu")) << "the menu button points at the waiting award";
  ASSERT_TRUE(Tap(BattleView::Current(), "Content/Menu"));
  EXPECT_TRUE(Lit("HomeMenu/Mission"));
  ASSERT_TRUE(Tap(BattleView::Current(), "Content/HomeMenu/Mission"));
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(FindComponent<Engine::Text>(Screen(), "Content/Panel/MissionText")->text(),
            Localization::GetText("MainTask"));
  EXPECT_EQ(FindComponent<Engine::Text>(Screen(), "Content/Panel/StageText")->text(),
            Game::Format(Localization::GetText("MissionUi_Stage"), 1));
  EXPECT_EQ(Screen()->AwardCellCount(), 2U);

  ASSERT_TRUE(Tap(Screen(), "Content/Panel/TakeButton"));
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::goldCoinId), 100);
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::powerId), 30);
  auto* award = dynamic_cast<AwardView*>(gameUi->GetView(ViewId::AwardUi));
  ASSERT_NE(award, nullptr);
  ASSERT_EQ(award->ItemViewCount(), 2U);
  ASSERT_NE(award->GetItemView(0)->GetData(), nullptr);
  EXPECT_EQ(award->GetItemView(0)->GetData()->id, GameDefine::goldCoinId);
  EXPECT_TRUE(SoundPlayed("DropAmulet01"));
  ASSERT_TRUE(Tap(award, "Content/Panel/ConfirmButton"));
  Frames(1);
  EXPECT_FALSE(Lit("HomeMenu/Mission")) << "nothing waits any more";
  EXPECT_EQ(Open<PlayerModule>().playerModuleData.taskAwardLevel, 1);

  // The next stage is level 2, not reached: the button says so and refuses.
  tips.clear();
  ASSERT_TRUE(Tap(Screen(), "Content/Panel/TakeButton"));
  // The whole list is compared: one tip and no other. The gold checked next shows that the refused
  // tap paid nothing.
  EXPECT_EQ(tips, (std::vector<std::string>{Localization::GetText("MissionUi_NotReached")}));
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::goldCoinId), 100);
  // Levelling up lights the red point again.
  DataMediator::UpdateAddItem(GameDefine::expId, 100000);
  Frames(1);
  EXPECT_TRUE(Lit("HomeMenu/Mission"));
}

TEST_F(MissionViewTest, AwardsShownWhileTheWindowIsOpenAreAppendedAndPotionsGiveHiddenCells) {
  AwardModule& awards = Open<AwardModule>();
  ASSERT_NE(awards.ShowAwardView(std::vector<TypeItemData>{{0, 0, 10}, {0, 1, 2}}), nullptr);
  // Cleared after the first call, so the single sound expected below belongs to the second call
  // and is not played once per entry.
  sounds.clear();
  // Appended behind cells 0 and 1, these entries become cells 2, 3 and 4. Cell 3 is the potion,
  // and cell 4 shows that the entry after it is still drawn.
  AwardView* view = awards.ShowAwardView(std::vector<TypeItemData>{{0, 3, 5}, {2, 100, 1}, {0, 0, 7}});
  Frames(1);
  ASSERT_EQ(view->ItemViewCount(), 5U);
  EXPECT_EQ(sounds, (std::vector<std::string>{"DropAmulet01"}));
  EXPECT_FALSE(view->GetItemView(3)->gameObject().ActiveSelf()) << "a potion entry gives a hidden cell";
  EXPECT_TRUE(IsDrawn(&view->GetItemView(4)->gameObject()));
}

TEST_F(MissionViewTest, AnUpgradeThatCanBePaidLightsItsButtonUntilItIsBought) {
  Open<UpgradeModule>();
  SetCount(GameDefine::goldCoinId, 0);
  Frames(1);
  ASSERT_TRUE(Tap(BattleView::Current(), "Content/Menu"));
  // Shows that the dot starts dark without gold; otherwise finding it lit later would prove
  // nothing about the 60.
  EXPECT_FALSE(Lit("HomeMenu/Upgrade"));
  // Enough for one level but not for two: the purchase takes 50 and leaves the 10 named below.
  SetCount(GameDefine::goldCoinId, 60);
  Frames(1);
  EXPECT_TRUE(Lit("HomeMenu/Upgrade"));
  ASSERT_TRUE(Tap(BattleView::Current(), "Content/HomeMenu/Upgrade"));
  ASSERT_TRUE(Tap(Open<UpgradeModule>().GetUpgradeView(), "Content/Panel/UpgradeButton"));
  Frames(1);
  EXPECT_FALSE(Lit("HomeMenu/Upgrade")) << "10 gold pays for no further level";
}

// A saved game at level 3 whose first stage award was taken: two wait. The game is entered as the
// login screen enters it, with the red points already in use from before the load.
class MissionFromASaveTest : public MissionViewTest {
protected:
  void Enter() override {
    GameEntity entity;
    entity.playerEntity.level = 3;
    entity.playerEntity.taskAwardLevel = 1;
    // The entity is handed to GameData and written under the current user id, so that EnterGame
    // finds a save to load.
    GameData::Instance().SetEntity(std::move(entity));
    ASSERT_TRUE(GameData::Instance().SaveEntity(GameInstance::Instance().userId));
    Open<RedPointModule>();
    GameInstance& instance = GameInstance::Instance();
    // The step captures this fixture while GameInstance is a singleton that outlives it, which is
    // why TearDown clears it again.
    instance.steps.setGameMode = [this] { world->SetGameMode(); };
    ASSERT_TRUE(instance.EnterGame());
    // The first entry is covered by the loading screen until the scene is in.
    for (int frame = 0; frame < 600 && gameUi->HasView(ViewId::LoadingUi); ++frame) {
      loop->StepOneFrame();
    }
    loop->StepOneFrame();
  }
  void TearDown() override {
    // The step and the game instance are dealt with before the base takes down the fixture they
    // work with.
    GameInstance::Instance().steps.setGameMode = nullptr;
    GameInstance::Instance().Destroy();
    MissionViewTest::TearDown();
  }
  // Unlike Lit, this takes the path from the view's root, so callers write "Content/" themselves.
  std::string CountOf(UiView* view, const std::string& path) {
    return FindComponent<Engine::Text>(view, path + "/RedPoint/Dot/Count")->text();
  }
};

TEST_F(MissionFromASaveTest, TheWaitingAwardsAreCountedAsSoonAsTheBattleScreenShows) {
  ASSERT_EQ(DataMediator::GetPlayerLevel(), 3);
  ASSERT_NE(BattleView::Current(), nullptr);
  EXPECT_TRUE(Lit("Menu"));
  ASSERT_TRUE(Tap(BattleView::Current(), "Content/Menu"));
  ASSERT_TRUE(Lit("HomeMenu/Mission"));
  // Level 3 with stage 1 taken leaves stages 2 and 3, hence 3 - 1 = 2.
  EXPECT_EQ(CountOf(BattleView::Current(), "Content/HomeMenu/Mission"), "2");
  ASSERT_TRUE(Tap(BattleView::Current(), "Content/HomeMenu/Mission"));
  ASSERT_NE(Screen(), nullptr);
  Frames(1);
  EXPECT_EQ(FindComponent<Engine::Text>(Screen(), "Content/Panel/StageText")->text(),
            Game::Format(Localization::GetText("MissionUi_Stage"), 2));
  EXPECT_EQ(CountOf(Screen(), "Content/Panel/TakeButton"), "2") << "the take button counts them too";

  ASSERT_TRUE(Tap(Screen(), "Content/Panel/TakeButton"));
  ASSERT_TRUE(Tap(gameUi->GetView(ViewId::AwardUi), "Content/Panel/ConfirmButton"));
  Frames(1);
  // One tap takes one stage and not everything that waits: stage 2 is paid, stage 3 remains, and
  // both places have to agree on 1.
  EXPECT_EQ(CountOf(BattleView::Current(), "Content/HomeMenu/Mission"), "1");
  EXPECT_EQ(CountOf(Screen(), "Content/Panel/TakeButton"), "1");
}

} // namespace mission_view_test
