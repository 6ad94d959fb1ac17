#pragma once

#include "engine/core/Handle.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
}

// The user agreement: agree, reject, and four links to the agreement, privacy, outside-parties
// and children-protection pages. The view only reports the presses; the agreement module
// decides what they do.
class AgreementView : public UiView {
public:
  struct Actions {
    std::function<void()> agree;                      // OnClickAgree
    std::function<void()> reject;                     // OnClickReject
    std::function<void(const std::string&)> openPage; // one of the four page addresses
  };

  // Page addresses; the template may set them, the module fills the empty ones from the
  // configuration.
  std::string agreementUrl;
  std::string privacyUrl;
  std::string thirdListUrl;
  std::string childrenProtectUrl;
  Engine::Handle<Engine::Button> agreeButton;           // from the template
  Engine::Handle<Engine::Button> rejectButton;          // from the template
  Engine::Handle<Engine::Button> userAgreementButton;   // from the template
  Engine::Handle<Engine::Button> privacyButton;         // from the template
  Engine::Handle<Engine::Button> thirdListButton;       // from the template
  Engine::Handle<Engine::Button> childrenProtectButton; // from the template
  Actions actions;

  void OnClickAgree();
  void OnClickReject();
  void OnClickUserAgreement() { OpenPage(agreementUrl); }
  void OnClickPrivicy() { OpenPage(privacyUrl); }
  void OnClickThirdList() { OpenPage(thirdListUrl); }
  void OnChildrenProtect() { OpenPage(childrenProtectUrl); }

  std::string TypeName() const override { return "AgreementView"; }

protected:
  void OnLoad() override;

private:
  void OpenPage(const std::string& url) const;
};
