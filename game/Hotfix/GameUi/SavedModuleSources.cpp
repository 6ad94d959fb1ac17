/*
 * Gives the saved game five callbacks, one for each saved module, that find the module data at the
 * moment they are called. The lambdas capture nothing and look the module up on each call, so no
 * pointer to a module is kept here. What they return points inside the module object, so it must
 * not be held beyond that module's life.
 */
#include "game/Hotfix/GameUi/SavedModuleSources.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"
#include "game/Hotfix/GameUi/StoreUi/Module/StoreModule.h"
#include "game/Hotfix/GameUi/UpgradeUi/Module/UpgradeModule.h"

void SavedModuleSources::Register(GameData& gameData) {
  gameData.SetModuleDataSource(SavedModule::Player, [] {
    return &GameModuleManager::Instance().GetOpenModule<PlayerModule>()->playerModuleData;
  });
  gameData.SetModuleDataSource(SavedModule::Bag, [] {
    return &GameModuleManager::Instance().GetOpenModule<BagModule>()->bagModuleData;
  });
  gameData.SetModuleDataSource(SavedModule::Upgrade, [] {
    return &GameModuleManager::Instance().GetOpenModule<UpgradeModule>()->upgradeModuleData;
  });
  gameData.SetModuleDataSource(SavedModule::Skill, [] {
    return &GameModuleManager::Instance().GetOpenModule<SkillModule>()->skillModuleData;
  });
  gameData.SetModuleDataSource(SavedModule::Store, [] {
    return &GameModuleManager::Instance().GetOpenModule<StoreModule>()->storeModuleData;
  });
}
