/*
 * Turns the SDK's login answer into the user id the game plays under, and shows the login screen.
 * The module listens for the answer while it is open; the answer sets the user id first, then the
 * login flag, and then refreshes the view if one is held. The view works on this module and its
 * data through plain pointers, which are given on showing and taken back before removal.
 */
#include "game/Hotfix/GameUi/LoginUi/Module/LoginModule.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/Core/GameMain.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/Platform/PlatformMessageReceiver.h"
#include "game/Hotfix/Platform/XiaoMiPlatformData.h"

#include <fmt/format.h>

REGISTER_GAME_MODULE(LoginModule);

namespace {

constexpr size_t MaxAccountLength = 64;

} // namespace

void LoginModule::OnOpen() {
  PlatformMessageReceiver::OnLoginFinishedEvent.Add({this, &LoginModule::OnSdkLoginFinished});
  mLoginModuleData.Initialize();
}

void LoginModule::OnClose() {
  // Must name the same handler as OnOpen, or a later login answer would still call into the closed
  // module.
  PlatformMessageReceiver::OnLoginFinishedEvent.Remove({this, &LoginModule::OnSdkLoginFinished});
  RemoveLoginView();
}

LoginView* LoginModule::ShowLoginView() {
  LoginView* view = mLoginView.Show();
  if (view == nullptr) {
    Engine::Log::Error("LoginModule: the login screen could not be opened");
    return nullptr;
  }
  // The pointers come first, so that Initialize and UpdateView already have the module and its
  // data.
  view->SetModule(this, &mLoginModuleData);
  view->Initialize();
  view->UpdateView();
  return view;
}

void LoginModule::RemoveLoginView() {
  if (LoginView* view = mLoginView.Get()) {
    view->SetModule(nullptr, nullptr); // its object goes at the end of the frame, the module maybe sooner
  }
  mLoginView.Remove();
}

std::string LoginModule::GetUserId(std::string_view account, int32_t channelId) {
  return fmt::format("{}_{}", account, channelId);
}

bool LoginModule::IsUsableAccount(std::string_view account) {
  if (account.empty() || account.size() > MaxAccountLength) {
    return false;
  }
  for (const char c : account) {
    // Plain ASCII ranges keep the answer independent of the locale. "a/b" fails at the slash and
    // "a.b" at the dot; a character outside ASCII fails too, since none of its UTF-8 bytes lies in
    // these ranges.
    const bool letterOrDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letterOrDigit && c != '-' && c != '_') {
      return false;
    }
  }
  return true;
}

void LoginModule::OnSdkLoginFinished(const std::string& message) {
  Engine::Log::Info("InEngine-OnSdkLoginFinished: " + message);
  const std::string account = XiaoMiPlatformData::GetAccount(message);
  const GameConfigData* config = GameMain::gameConfigData.get();
  if (IsUsableAccount(account)) {
    // Without a configuration the channel counts as 0, so account "77" becomes "77_0".
    GameInstance::Instance().userId = GetUserId(account, config != nullptr ? config->channelId : 0);
  } else {
    // The user id names the saved-game file: an account that is missing or could name a path
    // is refused, and the game goes on as the device's own user.
    Engine::Log::ErrorF("LoginModule: the login answer \"{}\" names no usable account (\"{}\"); playing as "
                        "the device's user",
                        message, account);
    GameInstance::Instance().userId = GameInstance::DeviceUser();
    if (LoginView* view = mLoginView.Get()) {
      view->ShowMessage("Login_BadAccount");
    }
  }
  // Set on both paths: a refused account also counts as logged in, under the device's user. It
  // comes before UpdateView so that the view sees the new state.
  mLoginModuleData.isLogined = true;
  if (LoginView* view = mLoginView.Get()) {
    view->UpdateView();
  }
}
