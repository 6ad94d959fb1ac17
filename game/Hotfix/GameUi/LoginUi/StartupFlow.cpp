/*
 * Connects the start-up, login and game mode code to the login modules by filling in their
 * callback tables, so those callers need not know the screens themselves. Install fills the slots
 * and Uninstall empties the same ones. When a scene fails to load, the game mode's callback leads
 * to a return to login that is put off to the end of the frame, after which the new login view
 * shows the reason.
 */
#include "game/Hotfix/GameUi/LoginUi/StartupFlow.h"

#include "engine/core/Log.h"
#include "engine/loop/MainLoop.h"
#include "engine/prefab/PrefabRegistry.h"
#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/Core/GameMain.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GameUi/LoginUi/Module/AgreementModule.h"
#include "game/Hotfix/GameUi/LoginUi/Module/LoginModule.h"
#include "game/Hotfix/GameUi/LoginUi/Module/LogoModule.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "game/Hotfix/Miscellaneous/Ui/CommonWidgetComponentTypes.h"
#include "game/Hotfix/Platform/PlatformModule.h"
#include "game/Package/PackageUi/Common/PackageText.h"
#include "game/Package/PackageUi/StartupUiComponents.h"

void StartupFlow::Install() {
  GameMain::startupScreens.showLogoView = [] {
    GameModuleManager::Instance().GetOpenModule<LogoModule>()->ShowLogoView();
  };
  GameMain::startupScreens.showAgreementIfNeeded = [] {
    AgreementModule* agreement = GameModuleManager::Instance().GetOpenModule<AgreementModule>();
    if (agreement->NeedAgreement()) {
      agreement->ShowAgreementView();
    }
  };
  // This step and the config failure below act on a logo that should already be up. They use
  // GetModule with null checks, so without the module or its view they do nothing, whereas the
  // showing steps above ask for an open module and use it directly.
  GameMain::startupScreens.playLogo = [] {
    if (const LogoModule* logo = GameModuleManager::Instance().GetModule<LogoModule>()) {
      if (LogoView* view = logo->GetLogoView()) {
        view->Play();
      }
    }
  };
  GameMain::startupScreens.showConfigFailure = [] {
    if (const LogoModule* logo = GameModuleManager::Instance().GetModule<LogoModule>()) {
      if (LogoView* view = logo->GetLogoView()) {
        view->ShowMessage(Localization::GetPackageText("Logo_ConfigFailed"));
      }
    }
  };
  GameInstance::Instance().steps.removeLoginView = [] {
    if (LoginModule* login = GameModuleManager::Instance().GetModule<LoginModule>()) {
      login->RemoveLoginView();
    }
  };
  DataMediator::GetReturnSteps().showLoginView = [] {
    GameModuleManager::Instance().GetOpenModule<LoginModule>()->ShowLoginView();
  };
  PackageText::SetTextSource([](std::string_view id) { return Localization::GetPackageText(id); });
  // The stamina, diamond and quick-revive offers ask the platform module for their video.
  GameMode::GetPresenters().showRewardVideo = &PlatformModule::ShowRewardVideo;
  GameMode::GetPresenters().sceneLoadFailed = &StartupFlow::ReturnToLoginAfterFailedLoad;
}

void StartupFlow::ReturnToLoginAfterFailedLoad(int32_t sceneId) {
  // Shared by all calls: further failures reported before the postponed return has run are
  // ignored, so two failed scenes in one frame lead to one return and one log line.
  static bool pending = false;
  if (pending) {
    return;
  }
  pending = true;
  Engine::Log::ErrorF("Scene {} did not load: play ends and the login screen comes back", sceneId);
  // At the end of the frame: the failure is met deep inside the game mode, which the return
  // destroys.
  auto returnToLogin = [] {
    // Cleared before the return starts, so that a load failing during or after it can schedule a
    // return of its own.
    pending = false;
    DataMediator::ReturnToLogin();
    // Looked up after ReturnToLogin, since that call is what brings up the login view that carries
    // the message.
    if (LoginModule* login = GameModuleManager::Instance().GetModule<LoginModule>()) {
      if (LoginView* view = login->GetLoginView()) {
        view->ShowMessage("Login_SceneLoadFailed");
      }
    }
  };
  if (Engine::MainLoop* loop = Engine::MainLoop::Current()) {
    loop->CallAtEndOfFrame(std::move(returnToLogin));
  } else {
    returnToLogin(); // no frame loop: nothing is running that the return could pull away
  }
}

void StartupFlow::Uninstall() {
  // Assigning a default-constructed value resets all the start-up screen steps together; the other
  // tables also hold steps not set here, so their slots are cleared one by one.
  GameMain::startupScreens = GameMain::StartupScreens{};
  GameInstance::Instance().steps.removeLoginView = nullptr;
  DataMediator::GetReturnSteps().showLoginView = nullptr;
  PackageText::SetTextSource(nullptr);
  GameMode::GetPresenters().showRewardVideo = nullptr;
  GameMode::GetPresenters().sceneLoadFailed = nullptr;
}

void RegisterLoginUiComponents() {
  RegisterCommonWidgetComponents(); // the loading bar
  RegisterStartupUiComponents();
  Engine::PrefabRegistry::RegisterType<LoginView>("LoginView", ReadLoginViewFields);
}
