#include "game/Hotfix/GameUi/GameUiRoot/ViewRegistry.h"

#include "engine/ui/UiComponents.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/BattleUi/View/BattleUiComponentTypes.h"
#include "game/Hotfix/GameUi/DebugUi/DebugUiComponentTypes.h"
#include "game/Hotfix/GameUi/GameInfoUi/GameInfoUiComponentTypes.h"
#include "game/Hotfix/GameUi/GameUiRoot/ViewShowcase.h"
#include "game/Hotfix/GameUi/LoadingUi/LoadingUiComponentTypes.h"
#include "game/Hotfix/GameUi/LoginUi/StartupFlow.h"
#include "game/Hotfix/GameUi/MessageBoxUi/Module/MessageBoxModule.h"
#include "game/Hotfix/GameUi/MessageBoxUi/View/MessageBoxView.h"
#include "game/Hotfix/GameUi/ScrollMessageUi/View/ScrollMessageUiComponentTypes.h"
#include "game/Hotfix/GameUi/SettingUi/Module/SettingModule.h"
#include "game/Hotfix/GameUi/SettingUi/SettingUiComponentTypes.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Hotfix/Miscellaneous/Ui/CommonWidgetComponentTypes.h"
#include "game/Package/PackageUi/Framework/UiFrameworkComponents.h"
#include "game/Package/PackageUi/MessageTip/MessageTipView.h"

// Each screen room adds its include and its line below (its registration function may also
// register its showcase, see ViewShowcase.h).

namespace {

// What the game says when stamina runs short: the one-button box of the ErrorCode table.
UiView* ShowcaseMessageBox() {
  const std::string text = Game::GetErrorCodeMessage(Game::GetItemErrorCodeId(GameDefine::powerId));
  return GameModuleManager::Instance().GetOpenModule<MessageBoxModule>()->ShowConfirmButtonMessageBox(
      text, nullptr, nullptr);
}

UiView* ShowcaseSettings() {
  return GameModuleManager::Instance().GetOpenModule<SettingModule>()->ShowSettingView();
}

UiView* ShowcaseShare() {
  return GameModuleManager::Instance().GetOpenModule<SettingModule>()->ShowQRCodeView();
}

} // namespace

void RegisterAllViewComponents() {
  Engine::RegisterUiComponents();
  RegisterUiFrameworkComponents();
  RegisterCommonWidgetComponents();
  RegisterLoadingUiComponents();
  RegisterSettingUiComponents();
  RegisterViewShowcase(ViewId::SettingUi, ShowcaseSettings);
  RegisterViewShowcase(ViewId::QRCodeUi, ShowcaseShare);
  RegisterMessageTipComponents();
  RegisterMessageBoxUiComponents();
  RegisterViewShowcase(ViewId::MessageBoxUi, ShowcaseMessageBox);
  RegisterScrollMessageUiComponents();
  RegisterGameInfoUiComponents();
  RegisterDebugUiComponents();
  RegisterBattleUiComponents();
  RegisterLoginUiComponents();
}
