/*
 * Wires the template's buttons to the press handlers on load and passes each press on to the
 * callbacks in actions. Callbacks and page addresses are read at the moment of the press, so they
 * can be filled in after loading.
 */
#include "game/Package/PackageUi/AgreementUi/AgreementView.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace {

void BindClick(const Engine::Handle<Engine::Button>& button, const char* name, std::function<void()> action) {
  // A button missing from the template is logged and skipped, so the remaining ones still get
  // bound.
  if (Engine::Button* found = button.Get()) {
    found->onClick.AddListener(std::move(action));
  } else {
    Engine::Log::ErrorF("AgreementView: the template has no {}", name);
  }
}

} // namespace

void AgreementView::OnLoad() {
  UiView::OnLoad();
  // The listeners capture this, so they must not fire after the view is destroyed.
  BindClick(agreeButton, "agreeButton", [this] { OnClickAgree(); });
  BindClick(rejectButton, "rejectButton", [this] { OnClickReject(); });
  BindClick(userAgreementButton, "userAgreementButton", [this] { OnClickUserAgreement(); });
  BindClick(privacyButton, "privacyButton", [this] { OnClickPrivicy(); });
  BindClick(thirdListButton, "thirdListButton", [this] { OnClickThirdList(); });
  BindClick(childrenProtectButton, "childrenProtectButton", [this] { OnChildrenProtect(); });
}

void AgreementView::OnClickAgree() {
  // Calling an empty std::function would throw, so a press without a callback does nothing.
  if (actions.agree) {
    actions.agree();
  }
}

void AgreementView::OnClickReject() {
  if (actions.reject) {
    actions.reject();
  }
}

void AgreementView::OpenPage(const std::string& url) const {
  if (url.empty()) {
    Engine::Log::Warning("AgreementView: this page has no address in the configuration");
    return;
  }
  if (actions.openPage) {
    actions.openPage(url);
  }
}
