#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/LoginUi/Module/AgreementModuleData.h"
#include "game/Package/PackageUi/AgreementUi/AgreementView.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"

#include <string>

class GameConfigData;

// The user agreement before the logo plays: consent recorded in the preference
// "UserAgreement" is sent to the platform SDK again on every launch without asking; without it
// the agreement screen asks, and the game goes on once the SDK confirms the consent.
class AgreementModule : public GameModule {
public:
  void OnOpen() override;
  void OnClose() override;

  // The stored preference "UserAgreement" is not 1.
  bool NeedAgreement() const;
  AgreementView* ShowAgreementView();
  void RemoveAgreementView();
  void RecordAgree();
  AgreementView* GetAgreementView() const { return mAgreementView.Get(); }
  AgreementModuleData& GetModuleData() { return mAgreementModuleData; }

  void OnGameConfigLoadedEvent(const GameConfigData* gameConfigData);
  void OnSdkConsentAgreement(const std::string& message);
  void CheckRequestPermission();
  // Initialises the SDK and plays the logo.
  void ContinueGame();
  void OnPermissionGranted(const std::string& message);
  void OnPermissionDenied(const std::string& message);
  void OnPermissionDeniedAndDontAskAgain(const std::string& message);

  // What the screen's buttons do.
  void Agree();
  void Reject();

private:
  AgreementModuleData mAgreementModuleData;
  ModuleViewSlot<AgreementView> mAgreementView{ViewId::AgreementUi}; // agreementView
};
