#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModuleData.h"

#include <functional>
#include <string>

// The battle screen's module: its button data, the two fight switches and the log.
class BattleModule : public GameModule {
public:
  // The battle screen is drawn by the view room, which knows the game mode; it installs how the
  // screen opens, closes and learns of a new log line. Without them the module keeps its data only.
  struct ViewHooks {
    std::function<void(BattleModule& module)> show;
    std::function<void()> remove;
    std::function<void()> updateLog;
  };
  static ViewHooks& GetViewHooks();

  void OnOpen() override;
  void OnClose() override;

  // Opens the battle screen unless it is open, linked to this module and its data.
  void ShowBattleView();
  void RemoveBattleView();

  // Adds a line to the log (empty text is ignored) and refreshes the screen's log when shown.
  void AddLog(const std::string& content);
  // The save button: writes the saved game now and logs "SaveSucceed" when it was written
  // (a save that did not reach the disk is not announced). Whether it was written.
  bool SaveGame();

  BattleModuleData battleModuleData;
};
