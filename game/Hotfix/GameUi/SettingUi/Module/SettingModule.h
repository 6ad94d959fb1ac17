#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/SettingUi/Module/SettingModuleData.h"
#include "game/Hotfix/GameUi/SettingUi/View/QRCodeView.h"
#include "game/Hotfix/GameUi/SettingUi/View/SettingView.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"

// The settings screen (view SettingUi) and the share view (QRCodeUi).
class SettingModule : public GameModule {
public:
  void OnClose() override;

  // Shows the screen, hands it the module and its data and initialises it, every call.
  SettingView* ShowSettingView();
  void RemoveSettingView() { mSettingView.Remove(); }
  SettingView* GetSettingView() const { return mSettingView.Get(); }

  // Shows the share view and starts its picture download.
  QRCodeView* ShowQRCodeView();
  void RemoveQRCodeView() { mQRCodeView.Remove(); }
  QRCodeView* GetQRCodeView() const { return mQRCodeView.Get(); }

  SettingModuleData settingModuleData;

private:
  ModuleViewSlot<SettingView> mSettingView{ViewId::SettingUi};
  ModuleViewSlot<QRCodeView> mQRCodeView{ViewId::QRCodeUi};
};
