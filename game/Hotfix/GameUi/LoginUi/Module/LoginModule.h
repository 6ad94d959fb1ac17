#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/LoginUi/Module/LoginModuleData.h"
#include "game/Hotfix/GameUi/LoginUi/View/LoginView.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"

#include <cstdint>
#include <string>
#include <string_view>

// The login screen's module: the loading of a login pass, the SDK login and its user id.
class LoginModule : public GameModule {
public:
  void OnOpen() override;
  void OnClose() override;

  // Shows LoginUi when no view is held; gives the view module and data, initialises and
  // updates it. Null when the screen could not be opened.
  LoginView* ShowLoginView();
  void RemoveLoginView();
  LoginView* GetLoginView() const { return mLoginView.Get(); }
  LoginModuleData& GetModuleData() { return mLoginModuleData; }

  // account + "_" + channel id ("77" and 3 give "77_3").
  static std::string GetUserId(std::string_view account, int32_t channelId);
  // Whether an account from the SDK may name a saved-game file: 1 to 64 characters of
  // letters, digits, '-' and '_'.
  static bool IsUsableAccount(std::string_view account);

  // The SDK's login answer.
  void OnSdkLoginFinished(const std::string& message);

private:
  LoginModuleData mLoginModuleData;
  ModuleViewSlot<LoginView> mLoginView{ViewId::LoginUi}; // loginView
};
