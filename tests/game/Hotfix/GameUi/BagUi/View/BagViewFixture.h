#pragma once
// The bag screen in play: opened from the battle screen's home menu, its cells found where they are
// drawn, and an item tip opened by a tap on a cell.
#include "engine/ui/Text.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/ActorData/HeroData.h"
#include "game/Hotfix/GamePlay/Component/PropertyComponent.h"
#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"
#include "game/Hotfix/GameUi/BagUi/View/BagView.h"
#include "game/Hotfix/GameUi/BagUi/View/ItemTipView0.h"
#include "game/Hotfix/GameUi/BattleUi/View/BattleView.h"
#include "game/Hotfix/GameUi/CommonView/BagItemView0.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "tests/game/Hotfix/GameUi/Support/ScreenFixture.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace bag_view_test {

// Item 400 is a gift bag, 410 an optional gift bag, 305 a piece of equipment (one record each).
constexpr int32_t GiftBagId = 400;
constexpr int32_t OptionalGiftBagId = 410;
constexpr int32_t CrownId = 305;

class BagViewTest : public screen_test::ScreenFixture {
protected:
  BagView* Bag() { return Open<BagModule>().GetBagView(); }
  ItemTipView0* Tip() { return Open<BagModule>().GetItemTipView(); }
  Engine::GameObject* Grid() { return Find(Bag(), "Content/Panel/Items/Content"); }
  BagItemView0* Cell(int32_t itemId) {
    return DrawnRow<BagItemView0>(Grid(), [itemId](BagItemView0& cell) {
      return cell.GetData() != nullptr && cell.GetData()->id == itemId;
    });
  }
  // The ids of the drawn cells in the grid's order (recycled cells sit anywhere among the children).
  std::vector<int32_t> CellIds() {
    std::vector<std::pair<int, int32_t>> shown;
    for (BagItemView0* cell : DrawnRows<BagItemView0>(Grid())) {
      const auto* item = cell->gameObject().GetComponent<Engine::LoopListViewItem>();
      shown.emplace_back(item != nullptr ? item->itemIndex : -1, cell->GetData() ? cell->GetData()->id : -1);
    }
    std::sort(shown.begin(), shown.end());
    std::vector<int32_t> ids;
    for (const auto& [index, id] : shown) {
      ids.push_back(id);
    }
    return ids;
  }
  std::string TipText(const std::string& path) { return FindComponent<Engine::Text>(Tip(), path)->text(); }
  float Property(int32_t type) { return TheHero().heroData->GetPropertyValue(type); }
  void SetProperty(int32_t type, float value) {
    TheHero().heroData->propertyComponent->SetBasePropertyValueByType(type, value);
  }
  void OpenFromTheBattleScreen() {
    if (!IsDrawn(Find(BattleView::Current(), "Content/HomeMenu/Bag"))) {
      ASSERT_TRUE(Tap(BattleView::Current(), "Content/Menu"));
    }
    ASSERT_TRUE(Tap(BattleView::Current(), "Content/HomeMenu/Bag"));
    ASSERT_NE(Bag(), nullptr) << "the home menu's bag button opens the bag";
    Frames(1);
  }
  // Taps the item's cell and expects its tip above the bag.
  void OpenTipOf(int32_t itemId) {
    BagItemView0* cell = Cell(itemId);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(Tap(&cell->gameObject()));
    ASSERT_NE(Tip(), nullptr) << "a tap on a cell opens its item tip";
    Frames(1);
    ASSERT_NE(Tip()->GetData(), nullptr);
    EXPECT_EQ(Tip()->GetData()->id, itemId);
    EXPECT_GT(Tip()->SortingOrder(), Bag()->SortingOrder());
  }
};

} // namespace bag_view_test
