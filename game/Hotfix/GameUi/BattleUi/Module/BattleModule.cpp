#include "game/Hotfix/GameUi/BattleUi/Module/BattleModule.h"

#include "game/Hotfix/Core/GameModuleManager.h"

REGISTER_GAME_MODULE(BattleModule);

void BattleModule::OnOpen() {
  battleModuleData.Initialize();
  battleModuleData.UpdateData();
}

void BattleModule::OnClose() {
  RemoveBattleView();
}

void BattleModule::AddLog(const std::string& content) {
  battleModuleData.AddLog(content);
}
