/*
 * Keeps the battle screen's data and reaches the screen only through the installed view hooks,
 * testing each before its call. Opening the module fills the data without showing the screen,
 * while closing it also removes the screen.
 */
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModule.h"

#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

REGISTER_GAME_MODULE(BattleModule);

// One set of hooks, made on the first call and shared by all module instances.
BattleModule::ViewHooks& BattleModule::GetViewHooks() {
  static ViewHooks hooks;
  return hooks;
}

void BattleModule::OnOpen() {
  battleModuleData.Initialize();
  battleModuleData.UpdateData();
}

void BattleModule::OnClose() {
  RemoveBattleView();
}

void BattleModule::ShowBattleView() {
  if (GetViewHooks().show) {
    GetViewHooks().show(*this);
  }
}

void BattleModule::RemoveBattleView() {
  if (GetViewHooks().remove) {
    GetViewHooks().remove();
  }
}

void BattleModule::AddLog(const std::string& content) {
  if (content.empty()) {
    return;
  }
  battleModuleData.AddLog(content);
  if (GetViewHooks().updateLog) {
    GetViewHooks().updateLog();
  }
}

bool BattleModule::SaveGame() {
  if (!GameInstance::Instance().SaveToDisk()) {
    return false;
  }
  AddLog(Localization::GetText("SaveSucceed"));
  return true;
}
