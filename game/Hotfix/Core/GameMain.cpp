/*
 * Drives start-up and the per-frame work of the game. Start shows the optional screens and then
 * requests the configuration, whose answer comes back through a callback to OnGameConfigResponse.
 * That either publishes the parsed settings and raises the loaded event, or goes to FailConfig,
 * which records the reason. The screens are reached only through the static startupScreens hooks,
 * which may be empty, so each is tested before its call.
 */
#include "game/Hotfix/Core/GameMain.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/FileUri.h"
#include "engine/net/WebRequest.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/MainThreadSynchronizationContext.h"
#include "game/Hotfix/Miscellaneous/Timer/Timer.h"
#include "game/Package/AssetManager/Tarn.h"

Engine::Handle<GameMain> GameMain::instance;
// Static, and left set by OnDestroy, so the settings outlive the component that loaded them.
std::unique_ptr<GameConfigData> GameMain::gameConfigData;
GameMain::StartupScreens GameMain::startupScreens;

namespace {

constexpr int TargetFrameRate = 60;

} // namespace

void GameMain::Awake() {
  instance = this;
  MainThreadSynchronizationContext::Instance().Initialize();
  Engine::Application::SetRunInBackground(true);
  Engine::Application::SetTargetFrameRate(TargetFrameRate);
  Engine::Application::SetSleepTimeout(Engine::Application::NeverSleep);
}

void GameMain::Start() {
  if (startupScreens.showLogoView) {
    startupScreens.showLogoView();
  } else {
    Engine::Log::Info("GameMain: the logo screen is not part of this build yet; start-up goes on without it");
  }
  if (hasUserAgreement) {
    if (startupScreens.showAgreementIfNeeded) {
      startupScreens.showAgreementIfNeeded();
    } else {
      Engine::Log::Info(
          "GameMain: the agreement screen is not part of this build yet; consent cannot be asked");
    }
  }
  // The request goes out as soon as the hooks above return; it doesn't wait for the player's
  // consent.
  LoadGameConfig();
}

void GameMain::Update() {
  Timer::Instance().Update();
  Tarn::Instance().Update();
  MainThreadSynchronizationContext::Instance().Update();
  // Modules closed during this frame's work are destroyed only now, when no call into them is running.
  GameModuleManager::Instance().DisposeClosedModules();
}

void GameMain::OnDestroy() {
  // A configuration that arrives after the start scene is gone has nobody to go to.
  if (mConfigRequest) {
    // Dropping the member alone might not end the request, since others can share its ownership,
    // so it is aborted first.
    mConfigRequest->Abort();
    mConfigRequest.reset();
  }
}

void GameMain::Initialize() {
  if (startupScreens.playLogo) {
    startupScreens.playLogo();
  } else {
    Engine::Log::Info("GameMain: no logo to play in this build yet");
  }
}

void GameMain::LoadGameConfig() {
  const std::string uri =
      Engine::FilePathToUri(Engine::Application::StreamingAssetsPath() / GameConfigPathFileName);
  mConfigState = ConfigState::Requesting;
  // The callback captures a handle instead of this, because the component can be destroyed before
  // the answer arrives.
  Engine::Handle<GameMain> self = this;
  mConfigRequest = Engine::WebRequest::Get(uri, [self](Engine::WebRequest& request) {
    // A GameMain on its way out (destroyed, gone at the end of the frame) takes nothing.
    if (GameMain* gameMain = self.Get(); gameMain != nullptr && !gameMain->IsDestroying()) {
      gameMain->OnGameConfigResponse(request);
    }
  });
}

void GameMain::OnGameConfigResponse(Engine::WebRequest& request) {
  // Released in every case; the response text is read before.
  std::shared_ptr<Engine::WebRequest> held = std::move(mConfigRequest);
  // From here mConfigRequest is empty, so OnDestroy has nothing left to abort, while held keeps
  // the request alive until this method returns.
  if (!request.Succeeded()) {
    Engine::Log::Error(request.Error());
    FailConfig(request.Error());
    return;
  }
  std::string error;
  std::optional<GameConfigData> parsed = GameConfigData::Parse(request.Text(), error, GameConfigPathFileName);
  if (!parsed) {
    Engine::Log::Error(error);
    FailConfig(error);
    return;
  }
  // Settings and state are in place before the event fires, so its listeners can already use both.
  // They receive a plain pointer that gameConfigData still owns.
  gameConfigData = std::make_unique<GameConfigData>(std::move(*parsed));
  mConfigState = ConfigState::Loaded;
  Engine::Log::InfoF("GameMain: {} loaded", GameConfigPathFileName);
  GameEvent::TriggerGameConfigLoadedEvent(gameConfigData.get());
  // With an agreement the logo isn't started here, even though the configuration is ready.
  if (!hasUserAgreement) {
    Initialize();
  }
}

void GameMain::FailConfig(std::string error) {
  // State and reason are set before the hook runs, so the failure screen can read them through the
  // getters.
  mConfigState = ConfigState::Failed;
  mConfigError = std::move(error);
  if (startupScreens.showConfigFailure) {
    startupScreens.showConfigFailure();
  }
}
