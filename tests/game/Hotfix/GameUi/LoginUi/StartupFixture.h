#pragma once
// The start scene as the game builds it, on the view fixture's interface root: GameMain (with
// or without the user agreement), the table loader, the SDK receiver and the start-up screens,
// reading a GameConfig.txt of the test's own in a temporary streaming-assets folder. Screens are
// driven with the view fixture's hand.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/SimulatedSdk.h"
#include "engine/ui/Button.h"
#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/Core/GameMain.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/GameDocumentLoader.h"
#include "game/Hotfix/GameUi/LoginUi/Module/AgreementModule.h"
#include "game/Hotfix/GameUi/LoginUi/Module/LoginModule.h"
#include "game/Hotfix/GameUi/LoginUi/Module/LogoModule.h"
#include "game/Hotfix/GameUi/LoginUi/StartupFlow.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/PlayerPref/PlayerConfig.h"
#include "game/Hotfix/Platform/PlatformMessageReceiver.h"
#include "game/Hotfix/Platform/PlatformMessageSender.h"
#include "tests/game/Hotfix/GameUi/Support/ViewFixture.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace startup_test {

class StartupFixture : public view_test::ViewFixture {
public:
  std::filesystem::path streamingAssets; // holds the test's GameConfig.txt
  nlohmann::json config = {{"channelId", 3},   {"assetSource", 0}, {"useSdk", false},
                           {"rootWebUrl", ""}, {"notice", ""},     {"ageNotice", ""}};
  std::optional<std::string> configText;     // written instead of `config` when set
  std::shared_ptr<Engine::SimulatedSdk> sdk; // installed by UseSimulatedSdk
  GameMain* gameMain = nullptr;
  std::unique_ptr<GameDocumentLoader> loader;
  int enteredCount = 0; // OnEnterGameEvent raises

  void SetUp() override {
    view_test::ViewFixture::SetUp();
    streamingAssets = persistent / "StreamingAssets";
    std::filesystem::create_directories(streamingAssets);
    mOldStreaming = Engine::Application::StreamingAssetsPath();
    Engine::Application::SetStreamingAssetsPath(streamingAssets);
    PlayerConfig::Instance().DeleteAll();
    PlatformMessageSender::Instance().Reset();
    GameInstance::Instance().userId.clear();
    GameEvent::OnEnterGameEvent.Add(EnteredHandler());
  }

  void TearDown() override {
    // Downloads still under way (a notice) are let finish, so that none outlives the test.
    for (int frame = 0; frame < 300 && Engine::WebRequest::PendingCount() > 0; ++frame) {
      Frames(1);
    }
    GameEvent::OnEnterGameEvent.Remove(EnteredHandler());
    StartupFlow::Uninstall();
    view_test::ViewFixture::TearDown();
    loader.reset();
    GameMain::gameConfigData.reset();
    PlatformMessageSender::Instance().Reset();
    PlayerConfig::Instance().DeleteAll();
    Engine::AndroidBridge::SetBackend(nullptr);
    Engine::Application::SetStreamingAssetsPath(mOldStreaming);
  }

  void UseSimulatedSdk(Engine::SimulatedSdk::Options options = {}) {
    config["useSdk"] = true;
    sdk = Engine::SimulatedSdk::Install(options);
  }

  // Writes the configuration and builds the start scene's objects in the game's order; the next
  // frame is GameMain's first.
  void Launch(bool hasUserAgreement = false) {
    std::ofstream(streamingAssets / GameMain::GameConfigPathFileName) << configText.value_or(config.dump());
    GameMain::gameConfigData.reset();
    Engine::GameObject* object = loop->GetScene().CreateGameObject("GameMain");
    gameMain = object->AddComponent<GameMain>();
    gameMain->hasUserAgreement = hasUserAgreement;
    loader = std::make_unique<GameDocumentLoader>();
    loop->GetScene().CreateGameObject("PlatformMessageReceiver")->AddComponent<PlatformMessageReceiver>();
    StartupFlow::Install();
  }

  template <class M> M* Module() { return GameModuleManager::Instance().GetModule<M>(); }
  LoginView* Login() {
    LoginModule* module = Module<LoginModule>();
    return module != nullptr ? module->GetLoginView() : nullptr;
  }
  // Frames until the condition holds, at most `seconds` of game time; whether it held.
  template <class Condition> bool RunUntil(Condition condition, double seconds) {
    const int frames = static_cast<int>(seconds * 60.0);
    for (int i = 0; i < frames && !condition(); ++i) {
      Frames(1);
    }
    return condition();
  }
  bool LoginReady() {
    return RunUntil([this] { return Login() != nullptr && Login()->IsNormalState(); }, 6.0);
  }
  static Engine::GameObject* ObjectOf(const Engine::Handle<Engine::Button>& button) {
    return button.Get() != nullptr ? &button.Get()->gameObject() : nullptr;
  }

private:
  EventHandler<> EnteredHandler() {
    return EventHandler<>::Owned(this, [this] { ++enteredCount; });
  }

  std::filesystem::path mOldStreaming;
};

} // namespace startup_test
