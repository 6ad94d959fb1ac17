#pragma once

#include "game/Hotfix/Miscellaneous/Timer/RealtimeTimerTask.h"
#include "game/Package/Utility/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class GameEntity;

// The player in the game: whose saved game is in use, entering the game for that
// user (load, auto-save, starting items, game mode) and tearing it down again on
// the way back to the login screen. Main thread only.
class GameInstance : public Singleton<GameInstance> {
public:
  // Seconds of real time between two auto-saves.
  static constexpr float AutoSaveInterval = 30.0F;

  // Steps that belong to the rooms built on top of this one (login screen, bag,
  // game world, battle screen). A step left empty is skipped. The bag and battle log
  // steps are in place from the start; the login screen and the world install theirs.
  struct PlaySteps {
    std::function<void()> removeLoginView;                     // LoginModule.RemoveLoginView()
    std::function<void(int32_t id, int64_t count)> addBagItem; // BagModuleData.UpdateAddItem(id, count)
    std::function<void()> setGameMode;                         // GameWorld.SetGameMode()
    std::function<void(const std::string& key)> addBattleLog;  // BattleModule.AddLog of the localized key
    std::function<void()> saveGamePlayData; // the current game mode's SaveGamePlayData, if there is one
  };

  GameInstance(); // the game uses Instance(); tests may make their own
  ~GameInstance();
  GameInstance(const GameInstance&) = delete;
  GameInstance& operator=(const GameInstance&) = delete;

  // Without the SDK the user is the device: userId becomes the device's unique identifier.
  void Initialize();
  // Enters the game for userId. False when the saved game exists but does not load:
  // then nothing else happens and the player stays on the login screen.
  bool EnterGame();
  // Makes the record the current saved game and writes it for userId (after a cloud download).
  void SaveEntity(GameEntity gameEntity);
  // Stores every module's state in the record and writes it. False when nothing was written.
  bool SaveToDisk();
  // The auto-save: saves, and tells the battle log when the save was written.
  void OnSaveDataTask();
  // Forgets the user and ends the auto-save (return to login).
  void Destroy();

  const std::shared_ptr<RealtimeTimerTask>& GetSaveDataTask() const { return mSaveDataTask; }
  // Saves of a user's game that did not reach the disk in this process (each logged as an error).
  int FailedSaveCount() const { return mFailedSaveCount; }

  std::string userId; // the user whose saved game is in use; empty before login and after Destroy
  PlaySteps steps;

  // The device's identifier; when none was stored, the newest saved game made under one.
  static std::string DeviceUser();

private:
  void GiveNewPlayerItems();

  std::shared_ptr<RealtimeTimerTask> mSaveDataTask; // the running auto-save, or null
  int mFailedSaveCount = 0;                         // saves that failed (an empty user id is no save)
  static inline GameInstance* sGamePlaySaverOwner =
      nullptr; // whose steps the saved game's game-mode step runs
};
