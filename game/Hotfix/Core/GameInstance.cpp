#include "game/Hotfix/Core/GameInstance.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/DeviceIdentifier.h"
#include "game/Hotfix/Core/GameMain.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GameDocument/Table/SpecialParameterTable.h"
#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModule.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/GameUi/SavedModuleSources.h"
#include "game/Hotfix/GameUi/ScrollMessageUi/Module/ScrollMessageModule.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"
#include "game/Hotfix/GameUi/StoreUi/Module/StoreModule.h"
#include "game/Hotfix/GameUi/UpgradeUi/Module/UpgradeModule.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "game/Hotfix/Miscellaneous/Timer/Timer.h"

GameInstance::GameInstance() {
  steps.addBagItem = [](int32_t id, int64_t count) {
    GameModuleManager::Instance().GetOpenModule<BagModule>()->bagModuleData.UpdateAddItem(id, count);
  };
  steps.addBattleLog = [](const std::string& key) {
    GameModuleManager::Instance().GetOpenModule<BattleModule>()->AddLog(Localization::GetText(key));
  };
}

void GameInstance::Initialize() {
  // Before the configuration is there (it always is once the enter button shows) there is no SDK either.
  const GameConfigData* config = GameMain::gameConfigData.get();
  if (config == nullptr || !config->useSdk) {
    userId = DeviceUser();
  }
}

std::string GameInstance::DeviceUser() {
  const std::filesystem::path& folder = Engine::Application::PersistentDataPath();
  Engine::DeviceIdentifier::Result device = Engine::DeviceIdentifier::Load(folder);
  if (!device.made) {
    return device.id;
  }
  // No identifier survived (deleted, emptied, a folder in its place): a saved game under a
  // device-made id is this device's player, so it is continued rather than left without owner.
  for (const std::string& saved : GameData::SavedUserIds()) {
    if (!Engine::DeviceIdentifier::IsWellFormed(saved)) {
      continue;
    }
    Engine::Log::WarningF("GameInstance: the device identifier was lost; continuing the saved game of {}",
                          saved);
    std::string error;
    if (!Engine::DeviceIdentifier::Store(folder, saved, &error)) {
      Engine::Log::ErrorF("GameInstance: the device identifier could not be stored again: {}", error);
    }
    return saved;
  }
  return device.id;
}

GameInstance::~GameInstance() {
  if (sGamePlaySaverOwner == this) {
    sGamePlaySaverOwner = nullptr;
  }
}

bool GameInstance::EnterGame() {
  GameData& gameData = GameData::Instance();
  // The modules' save and load steps, and the game mode's, must be in place before the
  // first load; registering them again changes nothing.
  SavedModuleSources::Register(gameData);
  sGamePlaySaverOwner = this;
  gameData.SetGamePlaySaver([] {
    if (sGamePlaySaverOwner != nullptr && sGamePlaySaverOwner->steps.saveGamePlayData) {
      sGamePlaySaverOwner->steps.saveGamePlayData();
    }
  });
  try {
    gameData.LoadEntity(userId);
  } catch (const GameDataLoadError&) {
    // Already logged with the file and the reason; saving now would overwrite the player's progress.
    return false;
  }
  gameData.LoadModuleData();

  if (mSaveDataTask) {
    mSaveDataTask->DoEnd();
  }
  mSaveDataTask =
      Timer::Instance().CreateRealtimeTask(0.0F, -1, AutoSaveInterval, [this] { OnSaveDataTask(); });

  if (steps.removeLoginView) {
    steps.removeLoginView();
  }
  // The modules a player in the game always has open, in this order (open ones stay as they are).
  GameModuleManager& modules = GameModuleManager::Instance();
  modules.GetOpenModule<PlayerModule>();
  modules.GetOpenModule<BagModule>();
  modules.GetOpenModule<SkillModule>();
  modules.GetOpenModule<UpgradeModule>();
  modules.GetOpenModule<StoreModule>();
  modules.GetOpenModule<ScrollMessageModule>();

  if (!gameData.HasDataFile(userId)) {
    GiveNewPlayerItems();
    SaveToDisk(); // a new player's first file counts like any save, failed or not
  }

  if (steps.setGameMode) {
    steps.setGameMode();
  } else {
    Engine::Log::Info("GameInstance: no game world in this build yet; the game mode does not open");
  }
  GameEvent::TriggerEnterGameEvent();
  return true;
}

void GameInstance::GiveNewPlayerItems() {
  // Special parameter "NewPlayerItemList": type,id,count triples separated by '|'.
  const std::optional<std::vector<TypeItemData>> items =
      SpecialParameterTable::GetTypeItemDataList("NewPlayerItemList");
  if (!items) {
    return;
  }
  for (const TypeItemData& item : *items) {
    if (steps.addBagItem) {
      steps.addBagItem(item.id, item.count);
    }
  }
}

void GameInstance::SaveEntity(GameEntity gameEntity) {
  GameData& gameData = GameData::Instance();
  gameData.SetEntity(std::move(gameEntity));
  gameData.SaveEntity(userId);
}

bool GameInstance::SaveToDisk() {
  GameData& gameData = GameData::Instance();
  gameData.SaveModuleData();
  const bool saved = gameData.SaveEntity(userId);
  if (!saved && !userId.empty()) {
    ++mFailedSaveCount;
  }
  return saved;
}

void GameInstance::OnSaveDataTask() {
  // Only a save that reached the disk is announced: no user (after logout) or a failed write
  // (already logged as an error) must not tell the player the game was saved.
  if (SaveToDisk() && steps.addBattleLog) {
    steps.addBattleLog("AutoSaveSucceed");
  }
}

void GameInstance::Destroy() {
  userId.clear();
  if (mSaveDataTask) {
    mSaveDataTask->DoEnd();
    mSaveDataTask.reset();
  }
  OnSaveDataTask();
}
