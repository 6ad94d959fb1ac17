/*
 * Opens and closes the settings screen and the share view, handing each what it needs to start.
 */
#include "game/Hotfix/GameUi/SettingUi/Module/SettingModule.h"

#include "game/Hotfix/Core/GameMain.h"
#include "game/Hotfix/Core/GameModuleManager.h"

REGISTER_GAME_MODULE(SettingModule);

void SettingModule::OnClose() {
  RemoveQRCodeView();
  RemoveSettingView();
}

SettingView* SettingModule::ShowSettingView() {
  SettingView* view = mSettingView.Show();
  if (view != nullptr) {
    // Must come before Init, which fetches the cloud configuration only when the module is set.
    view->SetModule(this);
    view->Init();
  }
  return view;
}

QRCodeView* SettingModule::ShowQRCodeView() {
  QRCodeView* view = mQRCodeView.Show();
  if (view != nullptr) {
    const GameConfigData* config = GameMain::gameConfigData.get();
    view->StartDownload(config != nullptr ? settingModuleData.GetQRCodeUrl(*config) : std::string());
  }
  return view;
}
