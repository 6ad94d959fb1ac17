/*
 * Forwards item, level, red-point and sound requests to the module or helper that owns them, and
 * runs the return to login. Item calls end in the bag module's data, looked up anew each time,
 * while shortages and names go through Game. The teardown reaches the world, the managers and the
 * login screen through callbacks held in one shared ReturnSteps, which have to be filled in before
 * ReturnToLogin for those steps to happen.
 */
#include "game/Hotfix/Miscellaneous/DataMediator.h"

#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/PlayerTable.h"
#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/GameUi/RedPointUi/Module/RedPointModule.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Package/AssetManager/Tarn.h"

namespace {

// Use the reference at once and do not store it: the module behind it can be gone after
// ReturnToLogin.
BagModuleData& Bag() {
  return GameModuleManager::Instance().GetOpenModule<BagModule>()->bagModuleData;
}

} // namespace

int64_t DataMediator::GetNormalItemCount(int32_t id) {
  return Bag().GetFirstItemCount(id);
}

std::shared_ptr<ItemData> DataMediator::GetFirstItemById(int32_t id) {
  return Bag().GetFirstItemById(id);
}

// A record whose count has dropped to zero counts as not held, just like a missing record.
bool DataMediator::HasItem(int32_t id) {
  const std::shared_ptr<ItemData> record = GetFirstItemById(id);
  return record && record->count > 0;
}

bool DataMediator::HasEnoughItem(int32_t id, int64_t count) {
  return Bag().HasEnouthItem(id, count);
}

// Each entry is compared on its own; amounts of entries sharing an id are not added up.
bool DataMediator::HasEnoughItem(const std::vector<TypeItemData>& typeItemDataList) {
  for (const TypeItemData& entry : typeItemDataList) {
    if (!HasEnoughItem(entry.id, entry.count)) {
      return false;
    }
  }
  return true;
}

void DataMediator::UpdateAddItem(int32_t id, int64_t count) {
  Bag().UpdateAddItem(id, count);
}

void DataMediator::UpdateAddItem(const std::vector<TypeItemData>& typeItemDataList) {
  for (const TypeItemData& entry : typeItemDataList) {
    UpdateAddItem(entry.id, entry.count);
  }
}

void DataMediator::UpdateRemoveItem(int32_t id, int64_t count) {
  Bag().UpdateRemoveItem(id, count);
}

// Earlier entries are already taken out when a later one is reached, so check the whole list with
// HasEnoughItem first if it must be all or nothing.
void DataMediator::UpdateRemoveItemList(const std::vector<TypeItemData>& typeItemDataList) {
  for (const TypeItemData& entry : typeItemDataList) {
    UpdateRemoveItem(entry.id, entry.count);
  }
}

bool DataMediator::UseItem(int32_t id) {
  return GameModuleManager::Instance().GetOpenModule<BagModule>()->UseItem(id, 1);
}

// Compares against the first bag record only: with 7 in that record, a count of 7 passes and 8
// fails.
bool DataMediator::CheckTipItemCount(int32_t id, int64_t count, bool sendErrorCodeEvent) {
  if (GetNormalItemCount(id) >= count) {
    return true;
  }
  if (sendErrorCodeEvent) {
    // Style 0 selects the passing tip; style 1 would ask for a message box.
    Game::ShowLackOfItemError(id, 0);
  }
  return false;
}

bool DataMediator::CheckTipItemCount(const std::vector<DataPair<int32_t, int32_t>>* dataPairList,
                                     bool sendErrorCodeEvent) {
  if (dataPairList == nullptr) {
    return true;
  }
  for (const auto& pair : *dataPairList) {
    if (!CheckTipItemCount(pair.key, pair.value, sendErrorCodeEvent)) {
      return false;
    }
  }
  return true;
}

bool DataMediator::CheckTipItemCount(const std::vector<TypeItemData>* typeItemDataList,
                                     bool sendErrorCodeEvent) {
  if (typeItemDataList == nullptr) {
    return true;
  }
  for (const TypeItemData& entry : *typeItemDataList) {
    if (!CheckTipItemCount(entry.id, entry.count, sendErrorCodeEvent)) {
      return false;
    }
  }
  return true;
}

std::string DataMediator::GetItemName(int32_t id) {
  return Game::GetItemName(id);
}

void DataMediator::ShowItemTip(const std::shared_ptr<ItemData>& itemData) {
  if (itemData) {
    GameModuleManager::Instance().GetOpenModule<BagModule>()->ShowItemTipView(itemData);
  }
}

// The tip describes a temporary record built here, not one from the bag, so any id and count can
// be shown; isSelfItem is all that sets it apart from ShowOtherItemTip.
void DataMediator::ShowSelfItemTip(int32_t id, int64_t count) {
  auto itemData = std::make_shared<ItemData>(0, id, count);
  itemData->isSelfItem = true;
  ShowItemTip(itemData);
}

void DataMediator::ShowOtherItemTip(int32_t id, int64_t count) {
  ShowItemTip(std::make_shared<ItemData>(0, id, count));
}

int32_t DataMediator::GetPlayerLevel() {
  return GameModuleManager::Instance().GetOpenModule<PlayerModule>()->playerModuleData.playerLevel;
}

void DataMediator::SetRedPoint(std::string_view id, int32_t count, std::string_view parameter) {
  GameModuleManager::Instance().GetOpenModule<RedPointModule>()->redPointModuleData.SetRedPoint(id, count,
                                                                                                parameter);
}

void DataMediator::SetOnceRedPoint(std::string_view id, int32_t count, std::string_view parameter) {
  GameModuleManager::Instance().GetOpenModule<RedPointModule>()->redPointModuleData.SetOnceRedPoint(
      id, count, parameter);
}

void DataMediator::UpdateRedPoints() {
  // Only while the red points are in use: counting them needs no module of its own.
  if (RedPointModule* module = GameModuleManager::Instance().GetModule<RedPointModule>()) {
    module->UpdateGameRedPoints();
  }
}

// With rows up to level 50, level 49 finds row 50 and gives false, while level 50 looks for row 51
// and gives true.
bool DataMediator::IsMaxLevel(int32_t playerLevel) {
  return !PlayerTable::instance().GetEntry(playerLevel + 1);
}

void DataMediator::PlaySound(std::string_view soundId) {
  Game::PlaySound(soundId);
}

// Created on the first call and kept until the program ends, so whoever fills in a step and
// ReturnToLogin see the same object.
DataMediator::ReturnSteps& DataMediator::GetReturnSteps() {
  static ReturnSteps steps;
  return steps;
}

// The world closes first, while the modules it may still call exist. The login view comes last so
// that what it opens is not torn down with the rest.
void DataMediator::ReturnToLogin() {
  ReturnSteps& steps = GetReturnSteps();
  if (steps.destroyGameWorld) {
    steps.destroyGameWorld();
  }
  GameModuleManager::Instance().ClearVolatileModule();
  Destroy();
  Tarn::Instance().Destroy();
  GameInstance::Instance().Destroy();
  if (steps.showLoginView) {
    steps.showLoginView();
  }
}

// The callback stays registered after it ran, so each later return to login runs it again.
void DataMediator::Destroy() {
  if (GetReturnSteps().destroyManagers) {
    GetReturnSteps().destroyManagers();
  }
}
