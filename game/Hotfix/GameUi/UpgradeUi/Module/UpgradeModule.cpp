/*
 * Sells attribute upgrade levels and feeds the bonuses of the current level into the hero's
 * properties. While open, the module listens for the hero data event and adds the current row's
 * values to the data it is given. A purchase pays the cost, raises the level, reloads the cached
 * rows, and then refreshes the screen, the hero and the red points.
 */
#include "game/Hotfix/GameUi/UpgradeUi/Module/UpgradeModule.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GamePlay/Bridge/GamePlayBridge.h"
#include "game/Hotfix/GameUi/UpgradeUi/View/UpgradeView.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/Game.h"

REGISTER_GAME_MODULE(UpgradeModule);

void UpgradeModule::OnOpen() {
  GameEvent::OnUpdateHeroDataEvent.Add({this, &UpgradeModule::OnUpdateHeroData});
}

void UpgradeModule::OnClose() {
  // The object and method pair must match the one added in OnOpen for the listener to be found.
  GameEvent::OnUpdateHeroDataEvent.Remove({this, &UpgradeModule::OnUpdateHeroData});
  RemoveUpgradeView();
}

void UpgradeModule::OnUpdateHeroData(HeroData* heroData) {
  // Upgrade.Property: the bonuses in force at this level (not an increment), in order.
  const auto& row = upgradeModuleData.upgradeTableEntry;
  if (!row || !row->property) {
    return;
  }
  for (const auto& pair : *row->property) {
    GamePlayBridge::AddPropertyValueById(heroData, pair.key, pair.value);
  }
}

int32_t UpgradeModule::UpgradeLevel() {
  if (upgradeModuleData.IsMaxLevel()) {
    Game::ShowErrorCodeMessage(ErrorMaxLevel, 0);
    return ErrorMaxLevel;
  }
  // Upgrade.NextLevelCost: the price of going from this level to the next.
  const std::shared_ptr<const UpgradeTableEntry> row = upgradeModuleData.upgradeTableEntry;
  if (!row || !row->nextLevelCost || row->nextLevelCost->empty()) {
    return 1;
  }
  // The whole price is checked before anything is taken, so a shortage of the second item leaves
  // the first one unspent.
  for (const TypeItemData& entry : *row->nextLevelCost) {
    if (!DataMediator::HasEnoughItem(entry.id, entry.count)) {
      Game::ShowLackOfItemError(entry.id, 0);
      return Game::GetItemErrorCodeId(entry.id);
    }
  }
  for (const TypeItemData& entry : *row->nextLevelCost) {
    DataMediator::UpdateRemoveItem(entry.id, entry.count);
  }
  ++upgradeModuleData.upgradeLevel;
  // The cached rows must follow the level before the next steps: the view reads both of them, and
  // OnUpdateHeroData takes its bonuses from the current one.
  upgradeModuleData.UpdateData();
  if (UpgradeView* view = upgradeView.Get()) {
    view->UpdateView();
  }
  GamePlayBridge::RecalculateHeroProperty();
  DataMediator::UpdateRedPoints();
  return 0;
}

UpgradeView* UpgradeModule::ShowUpgradeView() {
  bool fresh = false;
  UpgradeView* view = upgradeView.Show(&fresh);
  // A view that was already open is returned as it stands; UpgradeLevel refreshes it after a
  // purchase.
  if (view != nullptr && fresh) {
    view->UpdateView();
  }
  return view;
}

void UpgradeModule::RemoveUpgradeView() {
  upgradeView.Remove();
}

UpgradeView* UpgradeModule::GetUpgradeView() const {
  return upgradeView.Get();
}
