#pragma once

#include "game/Hotfix/GameData/Entity/GameEntity.h"
#include "game/Hotfix/GameData/GameDataLoadError.h"
#include "game/Hotfix/GameData/ISavedModuleData.h"
#include "game/Hotfix/GameData/SavedModule.h"
#include "game/Package/Utility/Singleton.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Holds the player's saved-game record and reads and writes it, one file per user:
// "{0}.data" (the user id) in the persistent data folder, the record's JSON text scrambled
// with the build's key.
//
// Saving never loses progress: the file is replaced the crash-safe way (SafeFile), the
// previous good file stays as "{0}.data.bak", and a file that does not load is kept aside
// as "{0}.data.broken" before anything is written over it. Loading falls back to the
// backup, with a warning, when the file does not load.
//
// The feature modules plug their save and load steps in, once at start-up, and
// SaveModuleData and LoadModuleData call them in the fixed order (SavedModuleOrder). A
// source opens its module through the module registry, so a module that is not open yet
// is made on demand:
//   GameData::Instance().SetModuleDataSource(SavedModule::Bag, [] {
//     return &GameModuleManager::Instance().GetOpenModule<BagModule>()->bagModuleData;
//   });
//   GameData::Instance().SetGamePlaySaver([] { /* the current game mode's SaveGamePlayData */ });
// GameData itself knows no module, so the modules and the game core can depend on it.
// Main thread only.
class GameData : public Singleton<GameData> {
public:
  static constexpr const char* FileName = "{0}.data";

  // Opens the module if needed and returns its data, or null when it cannot.
  using ModuleDataSource = std::function<ISavedModuleData*()>;

  GameData() = default; // the game uses Instance(); tests may make their own

  GameEntity& GetEntity() { return mGameEntity; }
  void SetEntity(GameEntity gameEntity) { mGameEntity = std::move(gameEntity); }

  // Whether the user has a saved game: the file, or its backup when only that is left.
  bool HasDataFile(std::string_view userId) const;
  // Makes the user's saved game the current record. Nothing happens for an empty user id
  // or a user without a file, or when the file holds no record (empty) and has no backup:
  // the current record stays. Throws GameDataLoadError (also logged as an error) when the
  // file and its backup do not load, or the user id cannot name a file.
  void LoadEntity(std::string_view userId);
  // Writes the current record to the user's file. False when nothing was written: an empty
  // user id (silently), or a failure, logged as an error with the path and the reason. The
  // file on disk and the record in memory are then as they were.
  bool SaveEntity(std::string_view userId);

  // Asks the current game mode (if any) to store the hero's life and magic, then the
  // player, bag, upgrade, skill and store module datas to store themselves.
  void SaveModuleData();
  // Asks the player, bag, upgrade, skill and store module datas to read themselves from
  // the record. The game mode reads its part itself when it opens.
  void LoadModuleData();

  // The game mode's save step (SaveGamePlayData of the current game mode; it does nothing
  // when there is no game mode).
  void SetGamePlaySaver(std::function<void()> saver) { mGamePlaySaver = std::move(saver); }
  // Where a module's data is found; installed once by the game at start-up. A module
  // without one is skipped with a warning.
  void SetModuleDataSource(SavedModule module, ModuleDataSource source);

  // The users with a saved game (a file or its backup) in the persistent folder, the most
  // recently saved first.
  static std::vector<std::string> SavedUserIds();
  // The user's file; empty when the user id cannot name a file of the persistent folder.
  static std::filesystem::path GetDataFilePath(std::string_view userId);
  // The record's JSON text, UTF-8, scrambled: the file's content.
  static std::string EncodeFile(const GameEntity& gameEntity);

private:
  ISavedModuleData* ModuleData(SavedModule module) const;

  GameEntity mGameEntity; // the current record
  std::function<void()> mGamePlaySaver;
  std::array<ModuleDataSource, SavedModuleOrder.size()> mModuleDataSources; // by SavedModule
};
