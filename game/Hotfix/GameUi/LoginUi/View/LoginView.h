#pragma once

#include "engine/core/Handle.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <string>
#include <string_view>

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine
class LoginModule;
class LoginModuleData;
class ProgressBarView0;

// The login screen. On the first showing of a login pass it loads what the game needs (the
// asset bundles when configured, every table, the sprite atlases, the notice) with a progress
// bar, then turns to its normal state: the enter button (hidden with the SDK until its login
// answer came), and the account, notice and age-notice buttons.
class LoginView : public UiView {
public:
  Engine::Handle<Engine::GameObject> loadingPart;    // shown while loading, from the template
  Engine::Handle<ProgressBarView0> progressBarView0; // the loading bar, from the template
  Engine::Handle<Engine::Text> progressText;         // from the template
  Engine::Handle<Engine::GameObject> normalPart;     // shown afterwards, from the template
  Engine::Handle<Engine::Button> enterButton;        // from the template
  Engine::Handle<Engine::Button> accountButton;      // from the template
  Engine::Handle<Engine::Button> noticeButton;       // from the template
  Engine::Handle<Engine::Button> ageNoticeButton;    // from the template
  Engine::Handle<Engine::Text> messageText;          // a line for what went wrong, from the template

  // The module and its data; null (from the module's removal) makes the view inert.
  void SetModule(LoginModule* loginModule, LoginModuleData* loginModuleData);

  void ShowLoadingState();
  void ShowNormalState();
  bool IsNormalState() const;
  void Initialize();
  void UpdateView();
  void SetProgress(float percent);
  void SetProgressImmediate(float percent);
  void SetProgressText(const std::string& text);
  // Shows the package text of `id` on the message line (empty id: clears it).
  void ShowMessage(std::string_view id);
  // The id of the message shown now (empty: none).
  const std::string& MessageId() const { return mMessageId; }
  void OnGameStartFinshed();

  void OnClickEnterGameButton();
  void OnClickAccountButton();
  void OnClickNoticeButton();
  void OnClickAgeNotice();

  std::string TypeName() const override { return "LoginView"; }

protected:
  void OnCreate() override;
  void OnLoad() override;

private:
  // Switches the asset manager to the bundles; false (with the message shown) when they cannot
  // be read.
  bool SwitchToAssetBundles();
  void OnTablesLoaded();

  LoginModule* mLoginModule = nullptr;         // the owner; cleared when it removes the view
  LoginModuleData* mLoginModuleData = nullptr; // the owner's data
  std::string mMessageId;                      // the message line's text id; empty while hidden
};

// Template fields, besides the view's own: the object paths named above.
void ReadLoginViewFields(LoginView& view, const nlohmann::json& fields, Engine::PrefabContext& context);
