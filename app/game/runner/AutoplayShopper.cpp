/*
 * Decides what the autoplayer buys, opens or switches next, and turns each decision into a batch
 * of taps queued on the hand. Decide acts only once the hand is idle, so the game has had the
 * previous batch before its state is read again. StartErrand takes the first thing worth doing in
 * a fixed order. Short errands are queued whole, while the skill, store and gift bag errands span
 * several decisions through mErrand and mErrandStep. Gift bags and purchases are judged by
 * comparing item counts with those noted at the start; Begin must run before AddToSummary for its
 * level differences to mean anything.
 */
#include "app/game/runner/AutoplayShopper.h"

#include "app/game/runner/AutoplayCaster.h"
#include "app/game/runner/AutoplayHand.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/UiSystem.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"
#include "game/Hotfix/GameUi/BagUi/View/BagView.h"
#include "game/Hotfix/GameUi/BagUi/View/ItemTipView0.h"
#include "game/Hotfix/GameUi/BattleUi/View/BattleView.h"
#include "game/Hotfix/GameUi/CommonView/BagItemView0.h"
#include "game/Hotfix/GameUi/MissionUi/Module/MissionModule.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"
#include "game/Hotfix/GameUi/SkillUi/View/SkillItemView.h"
#include "game/Hotfix/GameUi/SkillUi/View/SkillView.h"
#include "game/Hotfix/GameUi/StoreUi/Module/StoreModule.h"
#include "game/Hotfix/GameUi/StoreUi/View/StoreItemView0.h"
#include "game/Hotfix/GameUi/StoreUi/View/StoreView.h"
#include "game/Hotfix/GameUi/UpgradeUi/Module/UpgradeModule.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"

#include <nlohmann/json.hpp>

namespace {
// The store's small potions (page 0) and the items they are.
constexpr int32_t LifePotionGood = 1001;
constexpr int32_t MagicPotionGood = 1004;
constexpr int64_t FewPotions = 3;            // fewer than this: buy more
constexpr int PotionsPerPurchase = 5;        // the quantity set with the plus button
constexpr int64_t GoldKeptForUpgrades = 200; // potions are bought from gold above this

// The pointer is dereferenced untested, so the module must be open whenever a decision or a
// summary is made.
template <class T> T& ShopperModule() {
  return *GameModuleManager::Instance().GetOpenModule<T>();
}

// A missing cost and an empty one both count as not payable, so an entry without a next price is
// never taken for a free one.
bool CanPayShopperCost(const std::optional<std::vector<TypeItemData>>& cost) {
  return cost && !cost->empty() && DataMediator::HasEnoughItem(*cost);
}

// The drawn cell under a recycling view's content whose component matches, or null.
template <class C, class Match> Engine::GameObject* DrawnCell(Engine::GameObject* content, Match matches) {
  // Accepting null here lets callers pass the result of FindChild straight in.
  if (content == nullptr) {
    return nullptr;
  }
  // Only direct children are looked at. A recycling list has cells just for the rows near its
  // window, so null means "not drawn now", not "not in the list".
  for (size_t index = 0; index < content->ChildCount(); ++index) {
    Engine::GameObject* child = content->GetChild(index);
    C* cell = child->GetComponent<C>();
    // The screen rectangle is required because the hand drops taps on objects that are not drawn.
    // The match runs last, on a live cell only.
    if (cell != nullptr && child->ActiveInHierarchy() && Engine::UiSystem::ScreenRectOf(*child) &&
        matches(*cell)) {
      return child;
    }
  }
  return nullptr;
}
} // namespace

int32_t AutoplayShopper::UpgradeLevel() {
  return ShopperModule<UpgradeModule>().upgradeModuleData.upgradeLevel;
}

int32_t AutoplayShopper::TaskAwardLevel() {
  return ShopperModule<PlayerModule>().playerModuleData.taskAwardLevel;
}

// Summing over the whole list makes the later difference independent of which skill was raised:
// levels 1 and 3 at the start and 2 and 5 at the end give 7 - 4 = 3 levels learned.
int32_t AutoplayShopper::SkillLevelSum() {
  int32_t sum = 0;
  for (const auto& item : ShopperModule<SkillModule>().skillModuleData.skillItemDataList) {
    sum += item->level;
  }
  return sum;
}

// The first affordable skill in list order wins. The table entry is tested before its cost is
// read, and 0 stands for "none" to the caller.
int32_t AutoplayShopper::NextSkillToRaise() {
  for (const auto& item : ShopperModule<SkillModule>().skillModuleData.skillItemDataList) {
    if (item->IsOpened() && !item->IsMaxLevel() && item->skillTableEntry &&
        CanPayShopperCost(item->skillTableEntry->nextLevelCost)) {
      return item->id;
    }
  }
  return 0;
}

// Without these starting values the summary would report the absolute levels instead of what the
// run gained.
void AutoplayShopper::Begin() {
  mStartUpgradeLevel = UpgradeLevel();
  mStartSkillLevels = SkillLevelSum();
  mStartTaskAwardLevel = TaskAwardLevel();
}

// Whether the menu is shut is read now, not when the taps are carried out, so no earlier menu tap
// may still be waiting. Decide's idle check and the single errand per decision keep that true.
void AutoplayShopper::OpenFromMenu(AutoplayHand& hand, const std::string& button) {
  const BattleView* battle = BattleView::Current();
  if (battle != nullptr && !battle->IsHomeMenuShown()) {
    hand.Tap(ViewId::BattleUi, "Content/Menu");
  }
  hand.Tap(ViewId::BattleUi, "Content/HomeMenu/" + button);
}

// This is the same button that opens the menu, so it belongs at the end of a batch that began with
// OpenFromMenu.
void AutoplayShopper::CloseMenu(AutoplayHand& hand) {
  hand.Tap(ViewId::BattleUi, "Content/Menu");
}

// An idle hand means the last batch has been pressed or dropped. When the battle screen is absent
// the errand keeps its state and goes on at a later decision.
void AutoplayShopper::Decide(AutoplayHand& hand) {
  if (!hand.IsIdle() || BattleView::Current() == nullptr) {
    return;
  }
  switch (mErrand) {
  case Errand::Skill: ContinueSkill(hand); return;
  case Errand::Store: ContinueStore(hand); return;
  case Errand::GiftBag: ContinueGiftBag(hand); return;
  case Errand::None: StartErrand(hand); return;
  }
}

// At most one branch queues taps per call, and each returns true. The order is the priority: free
// gains come first, then attribute upgrades, skill switches, skill levels and potions.
bool AutoplayShopper::StartErrand(AutoplayHand& hand) {
  if (!mLooked) {
    // Set before the taps are queued, so the look round happens once even if some of them are
    // dropped.
    mLooked = true;
    hand.Tap(ViewId::BattleUi, "Content/Head");
    hand.Tap(ViewId::PlayerUi, "Content/Panel/CloseButton");
    OpenFromMenu(hand, "Bag");
    hand.Tap(ViewId::BagUi, "Content/Panel/CloseButton");
    CloseMenu(hand);
    return true;
  }
  // The assignment is intended: the id is kept for the later steps, and 0 means no bag is left to
  // try.
  if ((mGiftBagId = NextGiftBag()) != 0) {
    mGiftBagsBefore = DataMediator::GetNormalItemCount(mGiftBagId);
    OpenFromMenu(hand, "Bag");
    hand.Tap(ViewId::BagUi, "Content/Panel/Pages/Page2"); // gift bags are on the page of other items
    mErrand = Errand::GiftBag;
    mErrandStep = 0;
    return true;
  }
  // Nothing has to be looked up between these taps, so the whole visit is queued at once and
  // mErrand stays None.
  if (MissionModule::GetTakeableCount() > 0) {
    OpenFromMenu(hand, "Mission");
    hand.Tap(ViewId::MissionUi, "Content/Panel/TakeButton");
    hand.Tap(ViewId::AwardUi, "Content/Panel/ConfirmButton");
    hand.Tap(ViewId::MissionUi, "Content/Panel/CloseButton");
    CloseMenu(hand);
    return true;
  }
  // One level is bought per visit. If the next is affordable too, a later decision comes back
  // here.
  const UpgradeModuleData& upgrade = ShopperModule<UpgradeModule>().upgradeModuleData;
  if (!upgrade.IsMaxLevel() && upgrade.upgradeTableEntry &&
      CanPayShopperCost(upgrade.upgradeTableEntry->nextLevelCost)) {
    OpenFromMenu(hand, "Upgrade");
    hand.Tap(ViewId::UpgradeUi, "Content/Panel/UpgradeButton");
    hand.Tap(ViewId::UpgradeUi, "Content/Panel/CloseButton");
    CloseMenu(hand);
    return true;
  }
  // The battle screen's skill buttons as the player wants them, before more levels are bought.
  if (const std::optional<AutoplayCaster::Switch> change = AutoplayCaster::NextSwitch()) {
    mSkillId = change->skillId;
    mSwitching = true;
    OpenFromMenu(hand, "Skill");
    mErrand = Errand::Skill;
    mErrandStep = 0;
    return true;
  }
  if ((mSkillId = NextSkillToRaise()) != 0) {
    // Must be cleared, since an earlier switching errand may have left it set and ContinueSkill
    // would then tap the toggle instead of the upgrade button.
    mSwitching = false;
    OpenFromMenu(hand, "Skill");
    mErrand = Errand::Skill;
    mErrandStep = 0;
    return true;
  }
  const bool fewLife = DataMediator::GetNormalItemCount(GameDefine::lifePotion0) < FewPotions;
  const bool fewMagic = DataMediator::GetNormalItemCount(GameDefine::magicPotion0) < FewPotions;
  // The gold needed is 200 + 10 * 5 = 250; with 249 no store errand starts, however few potions
  // are left. When both kinds are short, life potions are bought first and magic potions wait for
  // another errand.
  if ((fewLife || fewMagic) && DataMediator::GetNormalItemCount(GameDefine::goldCoinId) >=
                                   GoldKeptForUpgrades + 10 * PotionsPerPurchase) {
    mPotionGood = fewLife ? LifePotionGood : MagicPotionGood;
    mPotionItem = fewLife ? GameDefine::lifePotion0 : GameDefine::magicPotion0;
    mPotionsBefore = DataMediator::GetNormalItemCount(mPotionItem);
    OpenFromMenu(hand, "Shop");
    mErrand = Errand::Store;
    mErrandStep = 0;
    return true;
  }
  return false;
}

// Here mErrandStep counts the looks that did not find the row. Steps 0, 1 and 2 may each scroll
// and try again; at step 3 the errand is given up.
void AutoplayShopper::ContinueSkill(AutoplayHand& hand) {
  SkillView* view = ShopperModule<SkillModule>().GetSkillView();
  if (view == nullptr || mErrandStep > 2) {
    mErrand = Errand::None; // the screen did not open (or the row never showed): give up this one
    if (view != nullptr) {
      hand.Tap(ViewId::SkillUi, "Content/Panel/CloseButton");
    }
    CloseMenu(hand);
    return;
  }
  Engine::GameObject* content = view->gameObject().FindChild("Content/Panel/SkillList/Content");
  // The list reuses its cells, so the row is found by the skill id it shows now, and a cell
  // without data is passed over.
  Engine::GameObject* row = DrawnCell<SkillItemView>(content, [this](SkillItemView& cell) {
    return cell.GetData() != nullptr && cell.GetData()->id == mSkillId;
  });
  if (row == nullptr) {
    // Scroll the list to the skill as a swipe would, and look again at the next decision.
    const auto& items = ShopperModule<SkillModule>().skillModuleData.skillItemDataList;
    for (size_t index = 0; index < items.size(); ++index) {
      if (items[index]->id == mSkillId && view->loopListView.Get() != nullptr) {
        view->loopListView->MovePanelToItemIndex(static_cast<int>(index));
      }
    }
    ++mErrandStep;
    return;
  }
  // Taps are carried out in queue order, so the row has to come before the button that acts on the
  // selected skill.
  hand.Tap(Engine::Handle<Engine::GameObject>(row));
  if (mSwitching) {
    hand.Tap(ViewId::SkillUi, "Content/Panel/UseToggle"); // the row's tap selected it
    ++mSwitches;
  } else {
    hand.Tap(ViewId::SkillUi, "Content/Panel/UpgradeButton");
  }
  hand.Tap(ViewId::SkillUi, "Content/Panel/CloseButton");
  CloseMenu(hand);
  // The errand ends while its taps are still waiting; the idle check in Decide holds back the next
  // one until they are done.
  mErrand = Errand::None;
}

void AutoplayShopper::ContinueStore(AutoplayHand& hand) {
  StoreView* view = ShopperModule<StoreModule>().GetStoreView();
  // Tested before the goods are searched, because the taps of step 0 have already asked the store
  // to close and its view may be gone.
  if (mErrandStep == 1) {
    // The purchase is done (or refused): count what arrived.
    if (DataMediator::GetNormalItemCount(mPotionItem) > mPotionsBefore) {
      ++mPurchases;
    }
    mErrand = Errand::None;
    return;
  }
  Engine::GameObject* cell =
      view != nullptr ? DrawnCell<StoreItemView0>(view->gameObject().FindChild("Content/Panel/Goods/Content"),
                                                  [this](StoreItemView0& good) {
                                                    return good.GetData() != nullptr &&
                                                           good.GetData()->storeItemId == mPotionGood;
                                                  })
                      : nullptr;
  // Unlike the skill list, this one is not scrolled: a good that is not drawn ends the errand at
  // once. A later decision may start it again.
  if (cell == nullptr) {
    mErrand = Errand::None;
    if (view != nullptr) {
      hand.Tap(ViewId::StoreUi, "Content/Panel/CloseButton");
    }
    CloseMenu(hand);
    return;
  }
  hand.Tap(Engine::Handle<Engine::GameObject>(cell));
  // Starting at 1 gives four taps on Plus for five potions, counting on the quantity being one
  // when the good is selected.
  for (int i = 1; i < PotionsPerPurchase; ++i) {
    hand.Tap(ViewId::StoreUi, "Content/Panel/Detail/Plus");
  }
  hand.Tap(ViewId::StoreUi, "Content/Panel/Detail/BuyButton");
  hand.Tap(ViewId::AwardUi, "Content/Panel/ConfirmButton");
  hand.Tap(ViewId::StoreUi, "Content/Panel/CloseButton");
  CloseMenu(hand);
  // mErrand stays Store, so the next decision, after all these taps, comes back to compare the
  // potion count.
  mErrandStep = 1;
}

// Bags are tried in the order the bag lists them. Leaving out those given up keeps a bag that will
// not open from being tried for ever.
int32_t AutoplayShopper::NextGiftBag() const {
  for (const std::shared_ptr<ItemData>& record : ShopperModule<BagModule>().bagModuleData.allItemDataList) {
    const int32_t type = record->GetItemType();
    if ((type == ItemTable::GiftBag || type == ItemTable::OptionalGiftBag) && record->count > 0 &&
        !mGiftBagsGivenUp.contains(record->id)) {
      return record->id;
    }
  }
  return 0;
}

// Step 0 taps the bag's cell, step 1 uses the item tip, and step 2 checks the result. Every branch
// that succeeds returns; whatever does not fit its step falls through to the end, where the bag is
// given up.
void AutoplayShopper::ContinueGiftBag(AutoplayHand& hand) {
  BagModule& bag = ShopperModule<BagModule>();
  BagView* view = bag.GetBagView();
  ItemTipView0* tip = bag.GetItemTipView();
  if (mErrandStep == 0 && view != nullptr && tip == nullptr) {
    Engine::GameObject* cell = DrawnCell<BagItemView0>(
        view->gameObject().FindChild("Content/Panel/Items/Content"),
        [this](BagItemView0& item) { return item.GetData() != nullptr && item.GetData()->id == mGiftBagId; });
    if (cell != nullptr) {
      hand.Tap(Engine::Handle<Engine::GameObject>(cell));
      mErrandStep = 1;
      return;
    }
  } else if (mErrandStep == 1 && tip != nullptr) {
    // An optional bag: the offer the bag holds fewest of.
    const std::vector<BagItemView0*> offers = tip->GetChoiceViews();
    // The comparison is strict, so the earlier offer wins a tie: with 4, 1 and 1 held, the second
    // is chosen. Without offers this stays null and only the use button is tapped.
    BagItemView0* chosen = nullptr;
    for (BagItemView0* offer : offers) {
      if (offer->GetData() &&
          (chosen == nullptr || DataMediator::GetNormalItemCount(offer->GetData()->id) <
                                    DataMediator::GetNormalItemCount(chosen->GetData()->id))) {
        chosen = offer;
      }
    }
    if (chosen != nullptr) {
      hand.Tap(Engine::Handle<Engine::GameObject>(&chosen->gameObject()));
    }
    hand.Tap(ViewId::ItemTipUi, "Content/Panel/UseButton");
    mErrandStep = 2;
    return;
  } else if (mErrandStep == 2) {
    // Both signs are needed: the tip has closed and fewer bags are held than before, for example 2
    // after 3.
    if (bag.GetItemTipView() == nullptr && DataMediator::GetNormalItemCount(mGiftBagId) < mGiftBagsBefore) {
      ++mGiftBagsOpened; // the award window it showed was confirmed as every pop-up is
      hand.Tap(ViewId::BagUi, "Content/Panel/CloseButton");
      CloseMenu(hand);
      mErrand = Errand::None;
      return;
    }
  }
  // The screen or the cell did not show: give this bag up.
  mGiftBagsGivenUp.insert(mGiftBagId);
  // Screens are closed from the top down: the tip, then the bag, then the menu. Only those found
  // open at the start of this step get a tap.
  if (tip != nullptr) {
    hand.Tap(ViewId::ItemTipUi, "Content/Panel/CloseButton");
  }
  if (view != nullptr) {
    hand.Tap(ViewId::BagUi, "Content/Panel/CloseButton");
  }
  CloseMenu(hand);
  mErrand = Errand::None;
}

// Levels are reported as the gain since Begin, the other entries as counters kept along the way.
void AutoplayShopper::AddToSummary(nlohmann::json& summary) const {
  summary["purchases"] = mPurchases;
  summary["upgrades"] = UpgradeLevel() - mStartUpgradeLevel;
  summary["skillsLearned"] = SkillLevelSum() - mStartSkillLevels;
  summary["missionsCompleted"] = TaskAwardLevel() - mStartTaskAwardLevel;
  summary["skillSwitches"] = mSwitches;
  summary["giftBagsOpened"] = mGiftBagsOpened;
}
