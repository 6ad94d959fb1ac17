/*
 * Follows gift bags from the store or the bag to the items they give. GiftBagContent::Read
 * supplies the expected items, and the tests compare the bag's counts before and after opening
 * with that content, so most amounts are not written out here. An ordinary gift bag gives
 * everything at once, an optional one waits for a choice on its tip, and one with unusable content
 * gives nothing and is kept. What was given is also read from the drawn cells of the award window,
 * which opens above the bag.
 */
#include "engine/core/Log.h"
#include "game/Hotfix/GameUi/AwardUi/View/AwardView.h"
#include "game/Hotfix/GameUi/BagUi/Module/GiftBagContent.h"
#include "game/Hotfix/GameUi/StoreUi/Module/StoreModule.h"
#include "game/Hotfix/GameUi/StoreUi/View/StoreItemView0.h"
#include "game/Hotfix/GameUi/StoreUi/View/StoreView.h"
#include "tests/game/Hotfix/GameUi/BagUi/View/BagViewFixture.h"

#include <map>

namespace bag_view_test {

// Item 401, the hero's gift bag, is sold on the store's gift page as good 3002 for 100 diamonds.
constexpr int32_t HeroGiftBagId = 401;
constexpr int32_t HeroGiftBagGood = 3002;

class GiftBagTest : public BagViewTest {
protected:
  // The cast yields null when no award window is open, and the tests use that to show that nothing
  // was awarded.
  AwardView* Award() { return dynamic_cast<AwardView*>(gameUi->GetView(ViewId::AwardUi)); }
  // What the award window shows, id to count, from its drawn cells.
  std::map<int32_t, int64_t> Awarded() {
    std::map<int32_t, int64_t> shown;
    AwardView* award = Award();
    // Without an award window the loop is skipped and the result is an empty map.
    for (size_t index = 0; award != nullptr && index < award->ItemViewCount(); ++index) {
      CommonItemView0* cell = award->GetItemView(index);
      if (cell != nullptr && cell->GetData() && IsDrawn(&cell->bagItemView0->gameObject())) {
        // Cells with the same id are added together, just as the tests sum repeated entries of the
        // content, so the two maps can be compared directly.
        shown[cell->GetData()->id] += cell->GetData()->count;
      }
    }
    return shown;
  }
  // The bag's counts of the items a gift bag holds.
  static std::map<int32_t, int64_t> CountsOf(const std::vector<TypeItemData>& entries) {
    std::map<int32_t, int64_t> counts;
    // Just the id of an entry is used here, so callers may pass entries with a count of 0 to name
    // the items they want to watch.
    for (const TypeItemData& entry : entries) {
      counts[entry.id] = DataMediator::GetNormalItemCount(entry.id);
    }
    return counts;
  }
  // A failed ASSERT leaves this helper but not the test that called it, which then runs on to its
  // own next check.
  void OpenGiftPage(int32_t itemId) {
    OpenFromTheBattleScreen();
    ASSERT_TRUE(Tap(Bag(), "Content/Panel/Pages/Page2"));
    Frames(1);
    OpenTipOf(itemId);
  }
  // The marker counts as on only while its parents are active too.
  bool Marked(BagItemView0* cell) { return cell->selectedObject->ActiveInHierarchy(); }
};

TEST_F(GiftBagTest, ABoughtGiftBagOpensFromItsTipIntoTheBagAndTheAwardWindow) {
  SetCount(GameDefine::diamondId, 130);
  SetCount(HeroGiftBagId, 0);
  Open<StoreModule>().storeModuleData.LoadData();
  ASSERT_TRUE(Tap(BattleView::Current(), "Content/Menu"));
  ASSERT_TRUE(Tap(BattleView::Current(), "Content/HomeMenu/Shop"));
  StoreView* store = Open<StoreModule>().GetStoreView();
  ASSERT_NE(store, nullptr);
  Frames(2);
  ASSERT_TRUE(Tap(store, "Content/Panel/Pages/Page2"));
  Frames(1);
  StoreItemView0* good =
      DrawnRow<StoreItemView0>(Find(store, "Content/Panel/Goods/Content"), [](StoreItemView0& cell) {
        // Goods are found by the store's own number, 3002, which differs from the id 401 of the
        // item they deliver.
        return cell.GetData() != nullptr && cell.GetData()->storeItemId == HeroGiftBagGood;
      });
  ASSERT_NE(good, nullptr);
  ASSERT_TRUE(Tap(&good->gameObject()));
  ASSERT_TRUE(Tap(store, "Content/Panel/Detail/BuyButton"));
  ASSERT_EQ(DataMediator::GetNormalItemCount(HeroGiftBagId), 1);
  // 130 diamonds less the price of 100.
  ASSERT_EQ(DataMediator::GetNormalItemCount(GameDefine::diamondId), 30);
  // The purchase opens an award window of its own. It is confirmed here so that the window checked
  // later belongs to the opened gift bag.
  ASSERT_TRUE(Tap(Award(), "Content/Panel/ConfirmButton"));
  ASSERT_TRUE(Tap(store, "Content/Panel/CloseButton"));
  // With two held, the first opening leaves a cell showing 1 and the second one empties the stack.
  SetCount(HeroGiftBagId, 2); // a second one stays in the bag

  const std::optional<std::vector<TypeItemData>> content = GiftBagContent::Read(HeroGiftBagId);
  ASSERT_TRUE(content.has_value());
  ASSERT_EQ(content->size(), 3U) << "diamonds, potions and stamina";
  // Taken after the purchase, so the diamonds start from the 30 that were left and the price does
  // not blur the comparison.
  const std::map<int32_t, int64_t> before = CountsOf(*content);
  // Repeated ids in the content are summed, since the bag and the award window are compared by
  // total per item.
  std::map<int32_t, int64_t> expected;
  for (const TypeItemData& entry : *content) {
    expected[entry.id] += entry.count;
  }

  OpenGiftPage(HeroGiftBagId);
  EXPECT_TRUE(Tip()->GetChoiceViews().empty()) << "a gift bag gives everything: nothing to choose";
  ASSERT_TRUE(Tap(Tip(), "Content/Panel/UseButton"));
  Frames(1);
  EXPECT_EQ(Tip(), nullptr) << "the tip closes once the bag is open";
  EXPECT_EQ(DataMediator::GetNormalItemCount(HeroGiftBagId), 1);
  for (const auto& [id, count] : expected) {
    SCOPED_TRACE(id);
    EXPECT_EQ(DataMediator::GetNormalItemCount(id), before.at(id) + count);
  }
  ASSERT_NE(Award(), nullptr);
  EXPECT_EQ(Awarded(), expected) << "the award window shows every item the bag gave, potions too";
  EXPECT_GT(Award()->SortingOrder(), Bag()->SortingOrder());
  EXPECT_EQ(Cell(HeroGiftBagId)->countText->text(), "1") << "the bag shows the one left";
  // The award window lies above the bag, so it has to be confirmed before the cell below is tapped
  // again.
  ASSERT_TRUE(Tap(Award(), "Content/Panel/ConfirmButton"));

  // The last one leaves the bag.
  OpenTipOf(HeroGiftBagId);
  ASSERT_TRUE(Tap(Tip(), "Content/Panel/UseButton"));
  Frames(1);
  EXPECT_EQ(DataMediator::GetFirstItemById(HeroGiftBagId), nullptr);
  const std::vector<int32_t> left = CellIds();
  EXPECT_EQ(std::find(left.begin(), left.end(), HeroGiftBagId), left.end());
  for (const auto& [id, count] : expected) {
    // Both gift bags are open by now, so each item has grown by twice its content since `before`
    // was taken.
    EXPECT_EQ(DataMediator::GetNormalItemCount(id), before.at(id) + 2 * count) << id;
  }
}

TEST_F(GiftBagTest, AnOptionalGiftBagGivesOnlyTheChosenItem) {
  const std::optional<std::vector<TypeItemData>> offers = GiftBagContent::Read(OptionalGiftBagId);
  ASSERT_TRUE(offers.has_value());
  ASSERT_EQ(offers->size(), 2U);
  SetCount(OptionalGiftBagId, 1);
  const std::map<int32_t, int64_t> before = CountsOf(*offers);
  OpenGiftPage(OptionalGiftBagId);
  const std::vector<BagItemView0*> cells = Tip()->GetChoiceViews();
  ASSERT_EQ(cells.size(), offers->size());
  // The choice cells follow the order of the offers, so a cell's index is also the index of the
  // offer it stands for.
  for (size_t index = 0; index < cells.size(); ++index) {
    EXPECT_TRUE(IsDrawn(&cells[index]->gameObject()));
    EXPECT_EQ(cells[index]->GetData()->id, (*offers)[index].id);
    EXPECT_EQ(cells[index]->countText->text(), std::to_string((*offers)[index].count));
    EXPECT_FALSE(Marked(cells[index])) << "nothing is chosen when the tip opens";
  }

  // Use before a choice only asks for one.
  tips.clear();
  // The list of shown messages was just emptied, so the comparison sees what this one tap
  // produced.
  ASSERT_TRUE(Tap(Tip(), "Content/Panel/UseButton"));
  EXPECT_EQ(tips, (std::vector<std::string>{Localization::GetText("ItemTipUi_ChooseFirst")}));
  EXPECT_NE(Tip(), nullptr);
  EXPECT_EQ(DataMediator::GetNormalItemCount(OptionalGiftBagId), 1);
  EXPECT_EQ(Award(), nullptr);

  // A tap chooses; a tap on the other moves the choice.
  ASSERT_TRUE(Tap(&cells[0]->gameObject()));
  EXPECT_TRUE(Marked(cells[0]));
  // The choice is an optional index: 0 means the first offer, which is different from having no
  // choice yet.
  EXPECT_EQ(Tip()->GetChoice(), std::optional<size_t>(0));
  ASSERT_TRUE(Tap(&cells[1]->gameObject()));
  EXPECT_FALSE(Marked(cells[0]));
  EXPECT_TRUE(Marked(cells[1]));
  EXPECT_TRUE(SoundPlayed("CartoonPop"));

  ASSERT_TRUE(Tap(Tip(), "Content/Panel/UseButton"));
  Frames(1);
  EXPECT_EQ(Tip(), nullptr);
  EXPECT_EQ(DataMediator::GetFirstItemById(OptionalGiftBagId), nullptr);
  // The second cell was tapped last, so offer 1 is the one to be given and offer 0 must leave the
  // counts untouched.
  const TypeItemData& chosen = (*offers)[1];
  const TypeItemData& other = (*offers)[0];
  EXPECT_EQ(DataMediator::GetNormalItemCount(chosen.id), before.at(chosen.id) + chosen.count);
  EXPECT_EQ(DataMediator::GetNormalItemCount(other.id), before.at(other.id)) << "the other offer stays out";
  EXPECT_EQ(Awarded(), (std::map<int32_t, int64_t>{{chosen.id, chosen.count}}));
}

struct BrokenBagCase {
  const char* what;
  int32_t type;        // the Item table type of the bag
  const char* content; // its Content cell
  const char* logged;  // a piece of the error line besides the item id
};

TEST_F(GiftBagTest, ABagWhoseContentCannotBeGivenIsLoggedAndStaysInTheBag) {
  constexpr int32_t BrokenId = 499;
  // Two of the contents begin with a usable entry and end with an unknown item. They show that the
  // whole content is checked before anything is given: the first entry must not reach the bag
  // either.
  const BrokenBagCase cases[] = {
      {"empty", ItemTable::GiftBag, "", "empty Content"},
      {"unknown item", ItemTable::GiftBag, "0,0,50|0,987654,5", "987654"},
      {"not a number", ItemTable::GiftBag, "0,0,many", "expected type,id,count"},
      {"nothing given", ItemTable::GiftBag, "0,0,0", "at least 1"},
      {"one unknown offer", ItemTable::OptionalGiftBag, "2,102,3|2,987654,1", "987654"},
  };
  const std::string document = world_test::DocumentText("Item");
  // The item table is a shared instance, so its document is loaded again from the destructor. That
  // also runs when a failed ASSERT returns early, which keeps the broken row out of later tests.
  struct Restore {
    std::string document;
    ~Restore() { ItemTable::instance().Load("Item", document); }
  } restore{document};
  for (const BrokenBagCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the untouched document and appends one row, so the rows of earlier
    // cases do not pile up under the same id.
    ItemTable::instance().Load("Item", document + "\n[\"" + std::to_string(BrokenId) +
                                           "\", \"破损礼包\", \"" + std::to_string(c.type) +
                                           "\", \"True\", \"2\", \"-1\", \"\", \"" + c.content +
                                           "\", \"里面装着什么？\", \"Icon/Item/png/400\"]");
    // This has to follow the table load, because the bag ignores ids the table does not know.
    SetCount(BrokenId, 1);
    // These are the items named by the usable entries, the ones that would change if a broken bag
    // were given in part.
    const std::map<int32_t, int64_t> before = CountsOf({{0, GameDefine::goldCoinId, 0}, {2, 102, 0}});
    OpenGiftPage(BrokenId);
    // Holds for the optional bag as well: one unknown offer is enough for the tip to show no
    // choices at all, not even the usable one.
    EXPECT_TRUE(Tip()->GetChoiceViews().empty());
    EXPECT_FALSE(IsDrawn(Find(Tip(), "Content/Panel/Choices")));
    // The capture starts after the tip is open, so the error lines checked below come from
    // pressing the use button.
    Engine::Log::Capture log;
    tips.clear();
    ASSERT_TRUE(Tap(Tip(), "Content/Panel/UseButton"));
    Frames(1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Item " + std::to_string(BrokenId)));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.logged));
    EXPECT_EQ(tips, (std::vector<std::string>{Localization::GetText("ItemTipUi_GiftBagBroken")}));
    EXPECT_EQ(DataMediator::GetNormalItemCount(BrokenId), 1) << "not used up";
    EXPECT_EQ(CountsOf({{0, GameDefine::goldCoinId, 0}, {2, 102, 0}}), before) << "nothing given";
    EXPECT_EQ(Award(), nullptr);
    EXPECT_NE(Tip(), nullptr);
    ASSERT_TRUE(Tap(Tip(), "Content/Panel/CloseButton"));
    ASSERT_TRUE(Tap(Bag(), "Content/Panel/CloseButton"));
    // Empties the stack before the next case replaces the table row behind it.
    SetCount(BrokenId, 0);
  }
}

} // namespace bag_view_test
