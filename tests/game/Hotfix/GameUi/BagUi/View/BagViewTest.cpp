/*
 * Plays the bag screen the way a player would, by tapping through the battle screen's home menu, a
 * page tab, a cell and the buttons of the item tip. Each test first stocks the bag, then opens it
 * and compares the drawn cells and texts with the item table, the held counts and the hero's
 * properties. Frames run between an action and the checks that depend on redrawn views. A null
 * from Bag() or Tip() is how the tests see that a window has closed. The last test reaches the tip
 * from outside the bag, from a mission award and from an id without a table entry.
 */
#include "game/Hotfix/GameUi/BagUi/View/BagView.h"

#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GameUi/MissionUi/Module/MissionModule.h"
#include "game/Hotfix/GameUi/MissionUi/View/MissionView.h"
#include "tests/game/Hotfix/GameUi/BagUi/View/BagViewFixture.h"

namespace bag_view_test {

// One drink. The start value is written to the hero before the potion is used, so no case depends
// on what the one before left behind.
struct PotionCase {
  int32_t itemId;
  int32_t propertyType; // what drinking it fills
  float start;          // the hero's value before
  float expected;       // and after
};

TEST_F(BagViewTest, DrinkingAPotionFromItsTipTakesOneAndFillsTheHero) {
  const float maxLife = Property(PropertyItemTable::MaxLife);
  const float maxMagic = Property(PropertyItemTable::MaxMagic);
  // These guards keep the small potions clear of the upper limit: 10 + 150 = 160 and 5 + 60 = 65
  // must fit below the maxima, or the expected values would be cut off.
  ASSERT_GT(maxLife, 200.0F);
  ASSERT_GT(maxMagic, 80.0F);
  const PotionCase cases[] = {
      {GameDefine::lifePotion0, PropertyItemTable::Life, 10.0F, 160.0F},
      {GameDefine::magicPotion0, PropertyItemTable::Magic, 5.0F, 65.0F},
      // A large potion fills no further than the top.
      {GameDefine::lifePotion2, PropertyItemTable::Life, maxLife - 50.0F, maxLife},
  };
  for (const PotionCase& c : cases) {
    SCOPED_TRACE(c.itemId);
    // Three are stocked so that two remain after the drink and the potion's cell is still there to
    // be read.
    SetCount(c.itemId, 3);
    SetProperty(c.propertyType, c.start);
    OpenFromTheBattleScreen();
    // The potion page lists only potions.
    ASSERT_TRUE(Tap(Bag(), "Content/Panel/Pages/Page1"));
    Frames(1);
    // This loop would also pass on an empty page; the cell lookup after it is what needs the
    // potion to be listed.
    for (int32_t id : CellIds()) {
      EXPECT_EQ(ItemTable::instance().GetEntry(id)->type, ItemTable::Potion) << id;
    }
    EXPECT_EQ(Cell(c.itemId)->countText->text(), "3");

    OpenTipOf(c.itemId);
    const std::shared_ptr<const ItemTableEntry> row = ItemTable::instance().GetEntry(c.itemId);
    EXPECT_EQ(TipText("Content/Panel/Name"), row->name);
    EXPECT_EQ(TipText("Content/Panel/Description"), row->description);
    // Without this check an empty name in the table would match an empty text on the tip.
    EXPECT_FALSE(row->name.empty());
    ASSERT_TRUE(Tap(Tip(), "Content/Panel/UseButton"));
    Frames(2);
    EXPECT_EQ(DataMediator::GetNormalItemCount(c.itemId), 2);
    EXPECT_FLOAT_EQ(Property(c.propertyType), c.expected);
    EXPECT_EQ(Tip(), nullptr) << "the tip closes once the potion is drunk";
    EXPECT_EQ(Cell(c.itemId)->countText->text(), "2") << "the bag shows the count left";

    // The bag is closed at the end of each round because the next one opens it again from the
    // battle screen.
    ASSERT_TRUE(Tap(Bag(), "Content/Panel/CloseButton"));
    EXPECT_EQ(Bag(), nullptr);
    EXPECT_TRUE(SoundPlayed("Close"));
  }
}

TEST_F(BagViewTest, TheLastPotionLeavesTheBagAndItsButtonTheBattleScreen) {
  SetCount(GameDefine::lifePotion1, 1);
  Frames(1);
  // The pointer is kept and asked again at the end, so the button object has to outlive the last
  // potion and merely stop being drawn.
  Engine::GameObject* button = Find(BattleView::Current(), "Content/LifePotion1");
  ASSERT_TRUE(IsDrawn(button));
  OpenFromTheBattleScreen();
  OpenTipOf(GameDefine::lifePotion1);
  ASSERT_TRUE(Tap(Tip(), "Content/Panel/UseButton"));
  Frames(1);
  EXPECT_EQ(DataMediator::GetFirstItemById(GameDefine::lifePotion1), nullptr);
  EXPECT_EQ(Tip(), nullptr);
  const std::vector<int32_t> left = CellIds();
  EXPECT_EQ(std::find(left.begin(), left.end(), GameDefine::lifePotion1), left.end());
  // This equality needs every listed item to have a drawn cell, so the bag here must stay small
  // enough for the grid to show it whole.
  EXPECT_EQ(left.size(), Open<BagModule>().bagModuleData.visibleItemDataList.size());
  ASSERT_TRUE(Tap(Bag(), "Content/Panel/CloseButton"));
  EXPECT_FALSE(IsDrawn(button)) << "no potion left, no button";
}

struct TipCase {
  int32_t itemId;
  int page;       // the bag page that lists it
  bool useButton; // drawn on its tip
  bool choices;   // the tip lays out what it offers to choose from
};

TEST_F(BagViewTest, OnlyPotionsAndGiftBagsHaveAUseButtonAndOnlyOptionalGiftBagsOfferAChoice) {
  const TipCase cases[] = {
      {GameDefine::goldCoinId, 2, false, false},
      {CrownId, 2, false, false},
      {GiftBagId, 2, true, false},
      {OptionalGiftBagId, 2, true, true},
      {GameDefine::magicPotion1, 1, true, false},
  };
  SetCount(GameDefine::goldCoinId, 40);
  // Equipment is added instead of set, because the bag ignores setting a count on single items.
  DataMediator::UpdateAddItem(CrownId, 1);
  SetCount(GiftBagId, 1);
  SetCount(OptionalGiftBagId, 1);
  SetCount(GameDefine::magicPotion1, 1);
  OpenFromTheBattleScreen();
  // The bag stays open across the cases, so each one picks its own page and closes its tip before
  // the next begins.
  for (const TipCase& c : cases) {
    SCOPED_TRACE(c.itemId);
    ASSERT_TRUE(Tap(Bag(), "Content/Panel/Pages/Page" + std::to_string(c.page)));
    Frames(1);
    OpenTipOf(c.itemId);
    EXPECT_EQ(TipText("Content/Panel/Name"), DataMediator::GetItemName(c.itemId));
    EXPECT_EQ(IsDrawn(Find(Tip(), "Content/Panel/UseButton")), c.useButton);
    EXPECT_EQ(IsDrawn(Find(Tip(), "Content/Panel/Choices")), c.choices);
    // The choice cells and the drawn panel have to agree: a tip without a choice also has an empty
    // list of choice views.
    EXPECT_EQ(Tip()->GetChoiceViews().empty(), !c.choices);
    ASSERT_TRUE(Tap(Tip(), "Content/Panel/CloseButton"));
    EXPECT_EQ(Tip(), nullptr);
    EXPECT_NE(Bag(), nullptr) << "closing the tip leaves the bag";
  }
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::goldCoinId), 40);
}

TEST_F(BagViewTest, TheAllPageListsLowerTypesFirstAndHigherQualityFirst) {
  SetCount(GameDefine::lifePotion2, 1);
  SetCount(GameDefine::lifePotion0, 1);
  SetCount(GiftBagId, 1);
  OpenFromTheBattleScreen();
  // Quality is negated so that plain ascending order of the pairs means lower type first, then
  // higher quality: (0, -3) comes before (0, -1), and both before (2, -3).
  std::vector<std::pair<int32_t, int32_t>> keys; // (type, -quality) of each drawn cell in order
  for (int32_t id : CellIds()) {
    const std::shared_ptr<const ItemTableEntry> row = ItemTable::instance().GetEntry(id);
    keys.emplace_back(row->type, -row->quality);
  }
  // The three items stocked above are the minimum; the bag may hold others.
  ASSERT_GE(keys.size(), 3U);
  // is_sorted accepts equal neighbours, so items with the same type and quality may stand in any
  // order.
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

TEST_F(BagViewTest, AnAwardCellShowsATipWithoutAUseButtonAndAnUnknownItemAnEmptyOne) {
  // The mission window's award cells are items shown for information: a tap shows what they are.
  SetCount(GameDefine::powerId, 0);
  ASSERT_TRUE(Tap(BattleView::Current(), "Content/Menu"));
  ASSERT_TRUE(Tap(BattleView::Current(), "Content/HomeMenu/Mission"));
  MissionView* mission = Open<MissionModule>().GetMissionView();
  ASSERT_NE(mission, nullptr);
  Frames(1);
  // Each award is a common item display holding its cell.
  std::vector<BagItemView0*> cells;
  Engine::GameObject* awards = Find(mission, "Content/Panel/Awards");
  // If the awards panel is missing the loop does not run, and the test stops at the check for
  // empty cells instead of following a null pointer.
  for (size_t i = 0; awards != nullptr && i < awards->ChildCount(); ++i) {
    for (BagItemView0* cell : DrawnRows<BagItemView0>(awards->GetChild(i))) {
      cells.push_back(cell);
    }
  }
  ASSERT_FALSE(cells.empty());
  // The id is taken from the cell itself, so the test does not depend on which award the current
  // mission offers.
  const int32_t shownId = cells.front()->GetData()->id;
  ASSERT_TRUE(Tap(&cells.front()->gameObject()));
  ASSERT_NE(Tip(), nullptr);
  Frames(1);
  EXPECT_EQ(TipText("Content/Panel/Name"), DataMediator::GetItemName(shownId));
  // Records in the bag have isSelfItem set; an award is shown for information and has it unset,
  // even though it opens the same tip.
  EXPECT_FALSE(Tip()->GetData()->isSelfItem);
  EXPECT_FALSE(IsDrawn(Find(Tip(), "Content/Panel/UseButton"))) << "nothing to use in an award";
  ASSERT_TRUE(Tap(Tip(), "Content/Panel/CloseButton"));
  EXPECT_EQ(Tip(), nullptr);

  // An item the table no longer knows shows empty texts and nothing to press but close.
  DataMediator::ShowSelfItemTip(987654, 3);
  ASSERT_NE(Tip(), nullptr);
  Frames(1);
  EXPECT_EQ(TipText("Content/Panel/Name"), "");
  EXPECT_EQ(TipText("Content/Panel/Description"), "");
  EXPECT_FALSE(IsDrawn(Find(Tip(), "Content/Panel/UseButton")));
  ASSERT_TRUE(Tap(Tip(), "Content/Panel/CloseButton"));
  EXPECT_EQ(Tip(), nullptr);
}

} // namespace bag_view_test
