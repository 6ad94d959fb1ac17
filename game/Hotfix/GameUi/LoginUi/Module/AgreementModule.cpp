#include "game/Hotfix/GameUi/LoginUi/Module/AgreementModule.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/Hotfix/Core/GameMain.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "game/Hotfix/Miscellaneous/PlayerPref/PlayerConfig.h"
#include "game/Hotfix/Platform/PlatformMessageReceiver.h"
#include "game/Hotfix/Platform/PlatformMessageSender.h"

REGISTER_GAME_MODULE(AgreementModule);

namespace {

// Consent goes to the SDK, which confirms it. A build without an SDK that can be reached has
// nobody to confirm it, so the player's own consent stands for the confirmation; otherwise the
// game would wait for an answer that never comes.
void SendConsent(AgreementModule& module) {
  PlatformMessageSender& sender = PlatformMessageSender::Instance();
  if (sender.CanSend()) {
    sender.SdkConsentAgreement("");
  } else {
    module.OnSdkConsentAgreement("");
  }
}

} // namespace

void AgreementModule::OnOpen() {
  GameEvent::OnGameConfigLoadedEvent.Add({this, &AgreementModule::OnGameConfigLoadedEvent});
  PlatformMessageReceiver::OnConsentAgreementFinishedEvent.Add(
      {this, &AgreementModule::OnSdkConsentAgreement});
}

void AgreementModule::OnClose() {
  GameEvent::OnGameConfigLoadedEvent.Remove({this, &AgreementModule::OnGameConfigLoadedEvent});
  PlatformMessageReceiver::OnConsentAgreementFinishedEvent.Remove(
      {this, &AgreementModule::OnSdkConsentAgreement});
  RemoveAgreementView();
}

bool AgreementModule::NeedAgreement() const {
  return !PlayerConfig::Instance().GetUserAgreement();
}

AgreementView* AgreementModule::ShowAgreementView() {
  bool fresh = false;
  AgreementView* view = mAgreementView.Show(&fresh);
  if (view == nullptr) {
    Engine::Log::Error("AgreementModule: the agreement screen could not be opened");
    return nullptr;
  }
  if (fresh) {
    view->actions.agree = [this] { Agree(); };
    view->actions.reject = [this] { Reject(); };
    view->actions.openPage = [](const std::string& url) { Engine::Application::OpenURL(url); };
  }
  return view;
}

void AgreementModule::RemoveAgreementView() {
  mAgreementView.Remove();
}

void AgreementModule::RecordAgree() {
  PlayerConfig& config = PlayerConfig::Instance();
  config.SetUserAgreement(true);
  config.Save();
}

void AgreementModule::OnGameConfigLoadedEvent(const GameConfigData* gameConfigData) {
  // The pages are the configuration's unless the template named its own.
  if (AgreementView* view = mAgreementView.Get(); view != nullptr && gameConfigData != nullptr) {
    const std::array<std::pair<std::string*, std::string>, 4> pages{{
        {&view->agreementUrl, gameConfigData->GetAgreementUrl()},
        {&view->privacyUrl, gameConfigData->GetPrivacyUrl()},
        {&view->thirdListUrl, gameConfigData->GetThirdListUrl()},
        {&view->childrenProtectUrl, gameConfigData->GetChildrenProtectUrl()},
    }};
    for (const auto& [field, url] : pages) {
      if (field->empty()) {
        *field = url;
      }
    }
  }
  if (!NeedAgreement()) {
    SendConsent(*this);
  }
}

void AgreementModule::OnSdkConsentAgreement(const std::string& message) {
  Engine::Log::Info("InEngine-OnSdkConsentAgreement: " + message);
  RecordAgree();
  RemoveAgreementView();
  CheckRequestPermission();
}

// The permission step is the platform's; every platform goes on at once, so that a desktop
// build with the agreement does not stop after consent.
void AgreementModule::CheckRequestPermission() {
  ContinueGame();
}

void AgreementModule::ContinueGame() {
  PlatformMessageSender::Instance().SdkInitialize("");
  if (GameMain* gameMain = GameMain::instance.Get()) {
    gameMain->Initialize();
  }
}

void AgreementModule::OnPermissionGranted(const std::string& message) {
  Engine::Log::Info("InEngine-OnPermissionGranted: " + message);
  ContinueGame();
}

void AgreementModule::OnPermissionDenied(const std::string& message) {
  Engine::Log::Info("InEngine-OnPermissionDenied: " + message);
  ContinueGame();
}

void AgreementModule::OnPermissionDeniedAndDontAskAgain(const std::string& message) {
  Engine::Log::Info("InEngine-OnPermissionDeniedAndDontAskAgain: " + message);
  ContinueGame();
}

void AgreementModule::Agree() {
  if (GameMain::gameConfigData != nullptr) {
    SendConsent(*this);
    return;
  }
  // Before the configuration the SDK cannot be reached yet: the consent is kept, and the
  // configuration event sends it as it does for consent given on an earlier launch.
  RecordAgree();
}

void AgreementModule::Reject() {
  const auto& showBox = GameMode::GetPresenters().showYesNoMessageBox;
  if (!showBox) {
    Engine::Log::Warning("AgreementModule: no message box to ask whether to quit");
    return;
  }
  showBox(Localization::GetPackageText("AgreementTipInfo"), [] { Engine::Application::Quit(0); });
}
