/*
 * Plays the skill screen as a user would, tapping list rows, the upgrade button and the in-use
 * switch, and compares the screen's texts with the module's data and the hero's skills. A case
 * prepares player level and gold first, then opens the screen and lets frames pass so that the
 * rows are drawn before one is tapped. The upgrade button and the switch act on the selected
 * skill, so selecting a row comes before using them.
 */
#include "game/Hotfix/GameUi/SkillUi/View/SkillView.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Hotfix/GamePlay/Component/SkillComponent.h"
#include "game/Hotfix/GamePlay/Skill/Skill.h"
#include "game/Hotfix/GamePlay/Skill/SkillData.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"
#include "game/Hotfix/GameUi/SkillUi/View/SkillItemView.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "tests/game/Hotfix/GameUi/Support/ScreenFixture.h"

namespace skill_view_test {

// Lightning (4000) opens at level 2; its first level costs 80 gold and the second 180.
constexpr int32_t Lightning = 4000;

class SkillViewTest : public screen_test::ScreenFixture {
protected:
  // Cases call this repeatedly and expect the same screen with its selection intact, so showing it
  // while it is open must return the existing view. After a close it would open a new one.
  SkillView* Screen() { return Open<SkillModule>().ShowSkillView(); }
  Engine::GameObject* ListContent() { return Find(Screen(), "Content/Panel/SkillList/Content"); }
  // Looks among the drawn rows only, so the list must have had its frames first. A row without
  // data is passed over instead of being dereferenced.
  SkillItemView* Row(int32_t skillId) {
    return DrawnRow<SkillItemView>(ListContent(), [skillId](SkillItemView& row) {
      return row.GetData() != nullptr && row.GetData()->id == skillId;
    });
  }
  SkillItemData& Item(int32_t skillId) {
    return *Open<SkillModule>().skillModuleData.GetSkillItemDataById(skillId);
  }
  std::string TextOf(const char* path) { return FindComponent<Engine::Text>(Screen(), path)->text(); }
  // Experience is added in portions and the level checked after each, so the player ends at the
  // asked level or above it. A player already there gets nothing.
  void ReachLevel(int32_t level) {
    while (DataMediator::GetPlayerLevel() < level) {
      DataMediator::UpdateAddItem(GameDefine::expId, 100000);
    }
  }
};

// Starts with 100 gold: the first level takes 80 and leaves 20, which then falls short of the 180
// for the second. One case thus covers both the paid and the refused upgrade.
TEST_F(SkillViewTest, LearningASkillPaysItsPriceAndGivesTheHeroItsLevel) {
  ReachLevel(2);
  SetCount(GameDefine::goldCoinId, 100);
  ASSERT_NE(Screen(), nullptr);
  Frames(2);

  ASSERT_TRUE(Tap(&Row(Lightning)->gameObject()));
  EXPECT_TRUE(Item(Lightning).selected);
  EXPECT_EQ(TextOf("Content/Panel/MagicCost"), Game::Format(Localization::GetText("MagicCost"), 8));
  EXPECT_EQ(TextOf("Content/Panel/Cost0/Count"), "80");
  EXPECT_FALSE(Find(Screen(), "Content/Panel/Cost1")->ActiveSelf()) << "one cost entry, one cost view";

  ASSERT_TRUE(Tap(Screen(), "Content/Panel/UpgradeButton"));
  EXPECT_EQ(Item(Lightning).level, 1);
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::goldCoinId), 20);
  // The hero's own skill component is asked, which shows that the new level went beyond the
  // module's data.
  const Skill* learned = TheHero().skillComponent->GetSkillById(Lightning);
  ASSERT_NE(learned, nullptr);
  EXPECT_EQ(learned->GetSkillData()->level, 1);
  EXPECT_TRUE(SoundPlayed("Button"));
  // The next level costs 180: drawn in red while 20 gold is held.
  Frames(1);
  // The view needed a frame after the upgrade before its price and colour were redrawn.
  EXPECT_EQ(TextOf("Content/Panel/Cost0/Count"), "180");
  const Engine::Color red = FindComponent<Engine::Text>(Screen(), "Content/Panel/Cost0/Count")->color;
  EXPECT_NEAR(red.r, GameDefine::disabledColor.r, 1e-4);
  EXPECT_NEAR(red.g, GameDefine::disabledColor.g, 1e-4);
  EXPECT_EQ(Row(Lightning)->levelText->text(), Game::Format(Localization::GetText("Level0"), 1));

  // Short of gold: the lack-of-item tip, nothing changes.
  tips.clear();
  ASSERT_TRUE(Tap(Screen(), "Content/Panel/UpgradeButton"));
  // A refused upgrade leaves the level at 1.
  EXPECT_EQ(Item(Lightning).level, 1);
  EXPECT_EQ(tips, (std::vector<std::string>{ErrorText(Game::GetItemErrorCodeId(GameDefine::goldCoinId))}));
}

// The player stays at level 1, one below the open level of 2. With 1000 gold in hand the price
// cannot be the reason for the refusal.
TEST_F(SkillViewTest, AClosedSkillShowsItsOpenLevelAndRefusesToBeRaised) {
  ASSERT_EQ(DataMediator::GetPlayerLevel(), 1);
  SetCount(GameDefine::goldCoinId, 1000);
  ASSERT_NE(Screen(), nullptr);
  Frames(2);
  SkillItemView* row = Row(Lightning);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->openLevelText->gameObject().ActiveSelf());
  EXPECT_EQ(row->openLevelText->text(), Game::Format(Localization::GetText("SkillUi_OpenLevel"), 2));

  ASSERT_TRUE(Tap(&row->gameObject()));
  ASSERT_TRUE(Tap(Screen(), "Content/Panel/UpgradeButton"));
  EXPECT_EQ(Item(Lightning).level, 0);
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::goldCoinId), 1000);
  // Exactly one tip is expected, the one about the open level and none about gold.
  EXPECT_EQ(tips, (std::vector<std::string>{ErrorText(SkillModule::ErrorSkillNotOpened)}));
}

TEST_F(SkillViewTest, TheInUseSwitchTakesTheSkillOffTheBattleScreenAndBack) {
  ReachLevel(2);
  std::vector<std::pair<int32_t, bool>> changes;
  const auto handler = EventHandler<int32_t, bool>::Owned(
      this, [&changes](int32_t id, bool isUsing) { changes.emplace_back(id, isUsing); });
  GameEvent::OnSkillUsingStateChangedEvent.Add(handler);
  ASSERT_NE(Screen(), nullptr);
  Frames(2);
  // The switch shows the selected skill, so the row is tapped before the switch is read.
  ASSERT_TRUE(Tap(&Row(Lightning)->gameObject()));
  auto* toggle = FindComponent<Engine::Toggle>(Screen(), "Content/Panel/UseToggle");
  ASSERT_TRUE(toggle->IsOn());

  ASSERT_TRUE(Tap(&toggle->gameObject()));
  EXPECT_FALSE(Item(Lightning).isUsing);
  ASSERT_TRUE(Tap(&toggle->gameObject()));
  EXPECT_TRUE(Item(Lightning).isUsing);
  // Both directions are announced, once each and in the order of the taps.
  EXPECT_EQ(changes, (std::vector<std::pair<int32_t, bool>>{{Lightning, false}, {Lightning, true}}));
  GameEvent::OnSkillUsingStateChangedEvent.Remove(handler);

  // Selecting another skill shows its own switch without telling anyone.
  Item(3000).isUsing = false;
  // The flag was changed in the data directly, without a request, so the switch has to read it
  // when the row is selected.
  ASSERT_TRUE(Tap(&Row(3000)->gameObject()));
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(changes.size(), 2U);
}

TEST_F(SkillViewTest, TheCloseButtonRemovesTheScreen) {
  ASSERT_NE(Screen(), nullptr);
  ASSERT_TRUE(Tap(Screen(), "Content/Panel/CloseButton"));
  // The module is asked for its view here because Screen() would open the screen again.
  EXPECT_EQ(Open<SkillModule>().GetSkillView(), nullptr);
  EXPECT_FALSE(gameUi->HasView(ViewId::SkillUi));
  EXPECT_TRUE(SoundPlayed("Close"));
}

} // namespace skill_view_test
