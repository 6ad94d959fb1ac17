/*
 * Registers the interface's component types and, for views that should appear with live data, an
 * opener keyed by view id. Registration only stores the openers; OpenViewShowcase runs one later,
 * and it then asks the view's module to show the view just as the game would. Calling
 * RegisterAllViewComponents again simply stores the same openers over the earlier ones.
 */
#include "game/Hotfix/GameUi/GameUiRoot/ViewRegistry.h"

#include "engine/ui/UiComponents.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/BattleUi/View/BattleUiComponentTypes.h"
#include "game/Hotfix/GameUi/DebugUi/DebugUiComponentTypes.h"
#include "game/Hotfix/GameUi/DebugUi/Module/DebugModule.h"
#include "game/Hotfix/GameUi/DialogueUi/View/DialogueView.h"
#include "game/Hotfix/GameUi/GameInfoUi/GameInfoUiComponentTypes.h"
#include "game/Hotfix/GameUi/GameInfoUi/Module/GameInfoModule.h"
#include "game/Hotfix/GameUi/GameUiRoot/ViewShowcase.h"
#include "game/Hotfix/GameUi/LoadingUi/LoadingUiComponentTypes.h"
#include "game/Hotfix/GameUi/LoadingUi/Module/LoadingModule.h"
#include "game/Hotfix/GameUi/LoginUi/Module/AgeNoticeModule.h"
#include "game/Hotfix/GameUi/LoginUi/Module/NoticeModule.h"
#include "game/Hotfix/GameUi/LoginUi/StartupFlow.h"
#include "game/Hotfix/GameUi/MessageBoxUi/Module/MessageBoxModule.h"
#include "game/Hotfix/GameUi/MessageBoxUi/View/MessageBoxView.h"
#include "game/Hotfix/GameUi/ScreenViewComponents.h"
#include "game/Hotfix/GameUi/ScrollMessageUi/View/ScrollMessageUiComponentTypes.h"
#include "game/Hotfix/GameUi/SettingUi/Module/SettingModule.h"
#include "game/Hotfix/GameUi/SettingUi/SettingUiComponentTypes.h"
#include "game/Hotfix/GameUi/TransferUi/View/TransferSceneItemView.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Hotfix/Miscellaneous/Localization/UiLocalizationText.h"
#include "game/Hotfix/Miscellaneous/Ui/CommonWidgetComponentTypes.h"
#include "game/Package/PackageUi/Framework/UiFrameworkComponents.h"
#include "game/Package/PackageUi/MessageTip/MessageTipView.h"

// Each screen room adds its include and its line below (its registration function may also
// register its showcase, see ViewShowcase.h).

namespace {

// What the game says when stamina runs short: the one-button box of the ErrorCode table.
UiView* ShowcaseMessageBox() {
  // The text is found in steps: the power item's id gives an error code id, and that gives the
  // message. This runs on each opening, so the tables must be loaded by then, though not at
  // registration.
  const std::string text = Game::GetErrorCodeMessage(Game::GetItemErrorCodeId(GameDefine::powerId));
  return GameModuleManager::Instance().GetOpenModule<MessageBoxModule>()->ShowConfirmButtonMessageBox(
      text, nullptr, nullptr);
}

UiView* ShowcaseSettings() {
  return GameModuleManager::Instance().GetOpenModule<SettingModule>()->ShowSettingView();
}

// The share view has no module of its own here: SettingModule opens both this and the settings
// view.
UiView* ShowcaseShare() {
  return GameModuleManager::Instance().GetOpenModule<SettingModule>()->ShowQRCodeView();
}

// The loading screen of a scene change two thirds of the way, the cover half faded, the overlay
// counting and the debug field, as their modules open them.
UiView* ShowcaseLoading() {
  LoadingView* view = GameModuleManager::Instance().GetOpenModule<LoadingModule>()->ShowLoadingView();
  // Showing may fail and give null, which is passed on to the caller without setting a target.
  if (view != nullptr) {
    view->SetTargetPercent(0.66F);
  }
  return view;
}
UiView* ShowcaseColorLoading() {
  ColorLoadingView* view =
      GameModuleManager::Instance().GetOpenModule<LoadingModule>()->ShowColorLoadingView();
  if (view != nullptr) {
    // Closing begins right after showing, so the showcase has the fade under way instead of a
    // cover that stays solid.
    view->CloseCustom(4.0F);
  }
  return view;
}
// Going through the module matters here: it gives a fresh view its counters. Shown bare, the view
// would have no data, its Update would return at once and the frame rate would never be written.
UiView* ShowcaseGameInfo() {
  return GameModuleManager::Instance().GetOpenModule<GameInfoModule>()->ShowGameInfoView();
}
// The two notices as the login screen's buttons open them: the downloaded text, or offline what
// the package says.
UiView* ShowcaseNotice() {
  // NoticeModule and AgeNoticeModule both name their method ShowNoticeView, but the openers belong
  // to different view ids, NoticeUi and AgeNoticeUi. Take care not to swap them.
  return GameModuleManager::Instance().GetOpenModule<NoticeModule>()->ShowNoticeView();
}
UiView* ShowcaseAgeNotice() {
  return GameModuleManager::Instance().GetOpenModule<AgeNoticeModule>()->ShowNoticeView();
}
UiView* ShowcaseDebug() {
  return GameModuleManager::Instance().GetOpenModule<DebugModule>()->ShowDebugView();
}

} // namespace

// Two kinds of call are mixed here: those ending in Components register prefab types, and
// RegisterViewShowcase stores an opener. A view without an opener can still be shown, bare, by the
// view manager.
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
  // The battle and revive openers are declared in an included header, unlike the Showcase
  // functions above.
  RegisterViewShowcase(ViewId::BattleUi, ShowcaseBattleView);
  RegisterViewShowcase(ViewId::ReviveUi, ShowcaseReviveView);
  RegisterLoginUiComponents();
  RegisterViewShowcase(ViewId::NoticeUi, ShowcaseNotice);
  RegisterViewShowcase(ViewId::AgeNoticeUi, ShowcaseAgeNotice);
  // The loading types were registered near the top. An opener need not stand beside its types,
  // because it is not run until a showcase is asked for.
  RegisterViewShowcase(ViewId::LoadingUi, ShowcaseLoading);
  RegisterViewShowcase(ViewId::ColorLoadingUi, ShowcaseColorLoading);
  RegisterViewShowcase(ViewId::GameInfoUi, ShowcaseGameInfo);
  RegisterViewShowcase(ViewId::DebugUi, ShowcaseDebug);
  RegisterScreenViewComponents();
  // The storing function is handed over as an argument, so the screens' openers end up in the same
  // map as those above.
  RegisterScreenShowcases(RegisterViewShowcase);
  RegisterUiLocalizationComponents();
  RegisterTransferUiComponents();
  RegisterDialogueUiComponents();
}
