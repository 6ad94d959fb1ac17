#include "game/Hotfix/GameUi/BattleUi/Module/BattleModule.h"

#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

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

bool BattleModule::SaveGame() {
  if (!GameInstance::Instance().SaveToDisk()) {
    return false;
  }
  AddLog(Localization::GetText("SaveSucceed"));
  return true;
}
