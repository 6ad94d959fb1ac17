#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModuleData.h"

#include <string>

// The battle screen's module: its button data, the two fight switches and the log.
class BattleModule : public GameModule {
public:
  void OnOpen() override;
  void OnClose() override;

  // The battle screen comes with the view manager; until then these do nothing.
  void ShowBattleView() {}
  void RemoveBattleView() {}

  // Adds a line to the log (empty text is ignored).
  void AddLog(const std::string& content);
  // The save button: writes the saved game now and logs "SaveSucceed" when it was written
  // (a save that did not reach the disk is not announced). Whether it was written.
  bool SaveGame();

  BattleModuleData battleModuleData;
};
