/*
 * Plays the store through its widgets: the battle screen's menu opens it, and taps choose goods,
 * pages and quantities. Results are read back from the labels, the module's data, the bag and the
 * award window. Each test sets the gold it needs, if any, and then enters through
 * OpenFromTheBattleScreen. Goods are looked up among the drawn cells by the data they show, so a
 * page change needs a frame before its cells are tapped.
 */
#include "game/Hotfix/GameUi/StoreUi/View/StoreView.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/GameUi/AwardUi/View/AwardView.h"
#include "game/Hotfix/GameUi/BattleUi/View/BattleView.h"
#include "game/Hotfix/GameUi/CommonView/BagItemView0.h"
#include "game/Hotfix/GameUi/CommonView/CommonItemView0.h"
#include "game/Hotfix/GameUi/StoreUi/Module/StoreModule.h"
#include "game/Hotfix/GameUi/StoreUi/View/StoreItemView0.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "tests/game/Hotfix/GameUi/Support/ScreenFixture.h"

namespace store_view_test {

// Page 0: the small life potion (1001) for 10 gold. Page 2: a gift bag (3001) for 1 gold, at
// most once in the saved game's life.
class StoreViewTest : public screen_test::ScreenFixture {
protected:
  // Null once the store is closed, which the last test relies on.
  StoreView* Screen() { return Open<StoreModule>().GetStoreView(); }
  // Asks for the cell anew on each call, since a recycling grid may hand a cell to another good.
  // Cells without data are skipped; when nothing drawn matches, DrawnRow fails the test and
  // returns null.
  StoreItemView0* Good(int32_t storeItemId) {
    return DrawnRow<StoreItemView0>(
        Find(Screen(), "Content/Panel/Goods/Content"), [storeItemId](StoreItemView0& cell) {
          return cell.GetData() != nullptr && cell.GetData()->storeItemId == storeItemId;
        });
  }
  std::string TextOf(const std::string& path) { return FindComponent<Engine::Text>(Screen(), path)->text(); }
  // Enters a quantity as a player would: the tap focuses the field, and deactivating it ends the
  // edit. The field is emptied first so that the text replaces the number already there instead of
  // being added to it.
  void Type(const std::string& text) {
    auto* field = FindComponent<Engine::InputField>(Screen(), "Content/Panel/Detail/Count");
    ASSERT_TRUE(Tap(&field->gameObject()));
    field->SetText("");
    field->AppendText(text);
    field->DeactivateInputField();
    Frames(1);
  }
  void SetUp() override {
    ScreenFixture::SetUp();
    Open<StoreModule>().storeModuleData.LoadData(); // the pages, from a saved game without purchases
  }
  // The shop button sits in the home menu, so the menu has to be opened first. The closing frames
  // let the store lay out its cells before a test looks for them.
  void OpenFromTheBattleScreen() {
    BattleView* battle = BattleView::Current();
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(Tap(battle, "Content/Menu"));
    ASSERT_TRUE(Tap(battle, "Content/HomeMenu/Shop"));
    ASSERT_NE(Screen(), nullptr) << "the home menu's shop button opens the store";
    Frames(2);
  }
};

TEST_F(StoreViewTest, BuyingAPotionTakesTheGoldAndPutsItsButtonOnTheBattleScreen) {
  // 25 gold against a price of 10 pays for two potions and leaves 5, so both the clamp and the
  // remainder can be told from the numbers. No potions are held, so the battle screen's button
  // starts hidden.
  SetCount(GameDefine::goldCoinId, 25);
  SetCount(GameDefine::lifePotion0, 0);
  OpenFromTheBattleScreen();
  Engine::GameObject* potionButton = Find(BattleView::Current(), "Content/LifePotion0");
  EXPECT_FALSE(potionButton->ActiveSelf()) << "no potion, no button";

  // The first good is chosen when the store opens; a tap on another chooses that one.
  ASSERT_TRUE(Tap(&Good(1002)->gameObject()));
  EXPECT_EQ(Open<StoreModule>().storeModuleData.GetCurrentStoreItemData()->storeItemId, 1002);
  EXPECT_TRUE(Good(1002)->selectedObject->ActiveSelf());
  // Choosing a good must also take the mark off the one chosen before.
  EXPECT_FALSE(Good(1001)->selectedObject->ActiveSelf());
  ASSERT_TRUE(Tap(&Good(1001)->gameObject()));
  EXPECT_EQ(TextOf("Content/Panel/Detail/Single/Count"), "10");
  // The quantity starts at one, so a single step makes it 2 and the total 2 × 10 = 20.
  ASSERT_TRUE(Tap(Screen(), "Content/Panel/Detail/Plus"));
  EXPECT_EQ(Open<StoreModule>().storeModuleData.buyCount, 2);
  EXPECT_EQ(TextOf("Content/Panel/Detail/Total/Count"), "20");
  // 25 gold pays for two: typing five clamps to two.
  Type("5");
  EXPECT_EQ(Open<StoreModule>().storeModuleData.buyCount, 2);
  // The clamped number has to be written back into the field, not just kept in the module.
  EXPECT_EQ(FindComponent<Engine::InputField>(Screen(), "Content/Panel/Detail/Count")->text(), "2");

  ASSERT_TRUE(Tap(Screen(), "Content/Panel/Detail/BuyButton"));
  // 25 - 2 × 10 = 5.
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::goldCoinId), 5);
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::lifePotion0), 2);
  EXPECT_EQ(TextOf("Content/Panel/Bars/Gold/Count"), "5") << "the gold bar follows the bag";
  // Gives the battle screen under the store a frame to notice the new potions and show its button.
  Frames(1);
  EXPECT_TRUE(potionButton->ActiveSelf());
  EXPECT_EQ(FindComponent<Engine::Text>(BattleView::Current(), "Content/LifePotion0/Count")->text(), "2");
  // The purchase is shown in the award window, above the store.
  auto* award = dynamic_cast<AwardView*>(gameUi->GetView(ViewId::AwardUi));
  ASSERT_NE(award, nullptr);
  // Two potions of one kind share a single cell with a count of 2.
  ASSERT_EQ(award->ItemViewCount(), 1U);
  CommonItemView0* cell = award->GetItemView(0);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->GetData());
  EXPECT_EQ(cell->GetData()->id, GameDefine::lifePotion0);
  EXPECT_EQ(cell->GetData()->count, 2);
  // The cell has to be laid out and drawn before its place on screen can be asked for.
  Frames(1);
  EXPECT_TRUE(IsDrawn(&cell->bagItemView0->gameObject())) << "the bought potions are drawn in the window";
  EXPECT_GT(award->SortingOrder(), Screen()->SortingOrder());
}

TEST_F(StoreViewTest, APurchaseIsRefusedForGoldAndForTheLimitWithTheirMessages) {
  // Half the price of the potion, yet enough for the gift bag later in the test.
  SetCount(GameDefine::goldCoinId, 5);
  OpenFromTheBattleScreen();
  ASSERT_TRUE(Tap(&Good(1001)->gameObject()));
  const Engine::Color single =
      FindComponent<Engine::Text>(Screen(), "Content/Panel/Detail/Single/Count")->color;
  EXPECT_NEAR(single.g, GameDefine::disabledColor.g, 1e-4) << "the price is red when short";
  ASSERT_TRUE(Tap(Screen(), "Content/Panel/Detail/BuyButton"));
  EXPECT_EQ(tips, (std::vector<std::string>{ErrorText(Game::GetItemErrorCodeId(GameDefine::goldCoinId))}));
  // A refused purchase must leave the gold untouched.
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::goldCoinId), 5);

  // The gift bag of page 2 may be bought once.
  tips.clear();
  ASSERT_TRUE(Tap(Screen(), "Content/Panel/Pages/Page2"));
  EXPECT_EQ(Open<StoreModule>().storeModuleData.pageIndex, 2);
  // The new page's cells appear with the next frame; a lookup before it could still meet the old
  // page.
  Frames(1);
  ASSERT_TRUE(Tap(&Good(3001)->gameObject()));
  ASSERT_TRUE(Tap(Screen(), "Content/Panel/Detail/BuyButton"));
  EXPECT_TRUE(tips.empty());
  // The bag costs 1, so 5 gold becomes 4. That would pay for a second one, which makes the limit
  // the sole reason for the refusal below.
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::goldCoinId), 4);
  EXPECT_EQ(Open<StoreModule>().storeModuleData.GetCurrentStoreItemData()->boughtCount, 1);
  // The award window covers the store until it is confirmed.
  ASSERT_TRUE(Tap(gameUi->GetView(ViewId::AwardUi), "Content/Panel/ConfirmButton"));
  EXPECT_FALSE(gameUi->HasView(ViewId::AwardUi));
  ASSERT_TRUE(Tap(Screen(), "Content/Panel/Detail/BuyButton"));
  EXPECT_EQ(tips, (std::vector<std::string>{ErrorText(StoreModule::ErrorLimitReached)}));
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::goldCoinId), 4);
}

TEST_F(StoreViewTest, PageButtonsShowTheirOwnGoodsAndTheCloseButtonRemovesTheStore) {
  OpenFromTheBattleScreen();
  EXPECT_EQ(DrawnRows<StoreItemView0>(Find(Screen(), "Content/Panel/Goods/Content")).size(), 6U);
  ASSERT_TRUE(Tap(Screen(), "Content/Panel/Pages/Page1"));
  Frames(1);
  // Counts the drawn cells alone, so cells kept over from the six goods of the first page must not
  // show among the four of this one.
  const auto goods = DrawnRows<StoreItemView0>(Find(Screen(), "Content/Panel/Goods/Content"));
  ASSERT_EQ(goods.size(), 4U);
  StoreItemView0* stamina =
      DrawnRow<StoreItemView0>(Find(Screen(), "Content/Panel/Goods/Content"),
                               [](StoreItemView0& cell) { return cell.GetData()->storeItemId == 2001; });
  ASSERT_NE(stamina, nullptr);
  EXPECT_EQ(stamina->nameText->text(), DataMediator::GetItemName(GameDefine::powerId));
  EXPECT_TRUE(SoundPlayed("Button"));
  ASSERT_TRUE(Tap(Screen(), "Content/Panel/CloseButton"));
  // Both sides must let go of the view: the module no longer hands it out and the view manager no
  // longer lists it.
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_FALSE(gameUi->HasView(ViewId::StoreUi));
}

} // namespace store_view_test
