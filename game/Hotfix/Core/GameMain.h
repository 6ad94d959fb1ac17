#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Hotfix/Core/GameConfigData.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class WebRequest;
}

// The root of the game's main loop, a component on the start scene's "GameMain"
// object. When created it takes the main thread and the application settings;
// on its first frame it shows the logo (and the user agreement when the build
// has one) and loads "GameConfig.txt" from the streaming-assets folder; every
// frame it advances the timer, the asset manager and the main-thread queue.
class GameMain : public Engine::Component {
public:
  // Name of the configuration file in the streaming-assets folder.
  static constexpr const char* GameConfigPathFileName = "GameConfig.txt";

  // The start-up screens plug in here; each step is skipped (with an information
  // line) while the screen's module does not exist yet.
  struct StartupScreens {
    std::function<void()> showLogoView;          // LogoModule.ShowLogoView()
    std::function<void()> showAgreementIfNeeded; // AgreementModule: ShowAgreementView() when NeedAgreement()
    std::function<void()> playLogo;              // the logo view's Play(), when the view exists
    std::function<void()> showConfigFailure;     // tells the player that start-up cannot go on
  };

  enum class ConfigState { NotRequested, Requesting, Loaded, Failed };

  static Engine::Handle<GameMain> instance;              // the object itself, set when it is created
  static std::unique_ptr<GameConfigData> gameConfigData; // null until the configuration has loaded
  static StartupScreens startupScreens;

  // Build setting of the start scene: show the user agreement and wait for consent before the logo.
  bool hasUserAgreement = false;

  // Plays the logo. Called after the configuration loaded (no agreement) or after consent.
  void Initialize();

  ConfigState GetConfigState() const { return mConfigState; }
  // Why the configuration did not load (the request's error text, or what is wrong with the file).
  const std::string& GetConfigError() const { return mConfigError; }

  std::string TypeName() const override { return "GameMain"; }

protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  void LoadGameConfig();
  void OnGameConfigResponse(Engine::WebRequest& request);
  void FailConfig(std::string error);

  std::shared_ptr<Engine::WebRequest> mConfigRequest; // the configuration request while it runs
  ConfigState mConfigState = ConfigState::NotRequested;
  std::string mConfigError;
};
