#include "app/game/runner/GameRunner.h"

#include "app/game/runner/BattleShortcuts.h"
#include "app/game/runner/PhoneScreen.h"
#include "app/game/runner/ProgressKeeper.h"
#include "app/game/runner/UiGallery.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/loop/MainLoop.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/MouseAsTouch.h"
#include "engine/platform/SimulatedSdk.h"
#include "engine/prefs/FolderLock.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Window.h"
#include "engine/thread/WorkerPool.h"
#include "engine/ui/UiSystem.h"
#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/Core/GameMain.h"
#include "game/Hotfix/Core/GameSound/Bridge/GameSoundPresenter.h"
#include "game/Hotfix/Core/SceneSwitch/SceneSwitcher.h"
#include "game/Hotfix/GameDocument/GameDocumentLoader.h"
#include "game/Hotfix/GameDocument/Table/TransferTable.h"
#include "game/Hotfix/GamePlay/Effect/EffectManager.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GamePlay/Scene/GameState.h"
#include "game/Hotfix/GamePlay/Scene/GameWorld.h"
#include "game/Hotfix/GamePlay/Scene/WorldComponentTypes.h"
#include "game/Hotfix/GameUi/EffectTextUi/EffectTextUiComponentTypes.h"
#include "game/Hotfix/GameUi/EffectTextUi/EffectTextView.h"
#include "game/Hotfix/GameUi/GameUiRoot/InterfaceRoot.h"
#include "game/Hotfix/GameUi/GameUiRoot/ViewShowcase.h"
#include "game/Hotfix/GameUi/LoginUi/StartupFlow.h"
#include "game/Hotfix/GameUi/StatusBarUi/StatusBarView.h"
#include "game/Hotfix/Miscellaneous/Camera/CameraController.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Platform/PlatformMessageReceiver.h"
#include "game/Hotfix/Platform/PlatformModule.h"
#include "game/Package/PackageUi/Framework/GameUi.h"
#include "game/Package/PackageUi/Framework/UiView.h"
#include "game/Package/PackageUi/Framework/ViewIdName.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

bool HasDisplay() {
#ifdef __ANDROID__
  return true; // the phone's screen
#else
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
#endif
}

std::filesystem::path ConfigPath() {
  return Engine::Application::StreamingAssetsPath() / GameMain::GameConfigPathFileName;
}

} // namespace

GameRunner::GameRunner(GameOptions options, std::filesystem::path executablePath)
    : mOptions(std::move(options)), mExecutablePath(std::move(executablePath)) {}

GameRunner::~GameRunner() {
  GameEvent::OnEnterGameEvent.Remove(EnteredGameHandler());
  GameEvent::OnGameStartFinishedEvent.Remove(LoginReadyHandler());
  GameEvent::OnGameConfigLoadedEvent.Remove(ConfigLoadedHandler());
  StartupFlow::Uninstall();
}

EventHandler<> GameRunner::EnteredGameHandler() {
  return EventHandler<>::Owned(this, [this] {
    mEnteredGame = true;
    GoToRequestedScene();
  });
}

EventHandler<const GameConfigData*> GameRunner::ConfigLoadedHandler() {
  return EventHandler<const GameConfigData*>::Owned(this, [this](const GameConfigData*) {
    // The login screen switches the source later; the command line's choice is in by then.
    if (mOptions.assetSource && GameMain::gameConfigData != nullptr) {
      GameMain::gameConfigData->assetSource = *mOptions.assetSource == AssetSource::assetBundle ? 1 : 0;
      Engine::Log::InfoF("Assets from the {} (--asset-source)",
                         *mOptions.assetSource == AssetSource::assetBundle ? "asset bundles" : "package");
    }
  });
}

EventHandler<> GameRunner::LoginReadyHandler() {
  return EventHandler<>::Owned(
      this,
      [this] {
        const auto elapsed = std::chrono::steady_clock::now() - mLaunchTime;
        Engine::Log::InfoF("Login screen ready {:.1f} ms after launch",
                           std::chrono::duration<double, std::milli>(elapsed).count());
      },
      1);
}

int GameRunner::Run() {
  PrepareFolders();
  std::string lockError;
  mFolderLock = Engine::FolderLock::Acquire(Engine::Application::PersistentDataPath(), &lockError);
  if (!mFolderLock) {
    std::fprintf(stderr, "game: %s\n", lockError.c_str());
    return 1;
  }
  if (mOptions.seed) {
    Engine::Random::Seed(*mOptions.seed);
  }
  if (!mOptions.gallery.empty()) {
    return RunGallery();
  }
  if (!mOptions.screenshot.empty()) {
    return RunScreenshot();
  }
  if (!mOptions.headless) {
    if (HasDisplay()) {
      return RunWindow();
    }
    Engine::Log::Info("No display: running headless instead of opening a window");
    mOptions.headless = true;
  }
  return RunHeadless();
}

std::filesystem::path GameRunner::DefaultDataRoot() const {
  // The build stages the content next to the executable: <build>/bin/game and <build>/data.
  std::error_code ignored;
  const std::filesystem::path besideBuild = mExecutablePath.parent_path().parent_path() / "data";
  if (!mExecutablePath.empty() && std::filesystem::is_directory(besideBuild / "StreamingAssets", ignored)) {
    return besideBuild;
  }
#ifdef TARN_DEFAULT_DATA_ROOT
  return TARN_DEFAULT_DATA_ROOT;
#else
  return besideBuild;
#endif
}

void GameRunner::PrepareFolders() {
  const std::filesystem::path root = mOptions.dataRoot.empty() ? DefaultDataRoot() : mOptions.dataRoot;
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(root, ignored);
  Engine::Application::SetResourcesPath(absolute / "Resources");
  Engine::Application::SetStreamingAssetsPath(absolute / "StreamingAssets");
  if (!mOptions.persistentDir.empty()) {
    Engine::Application::SetPersistentDataPath(std::filesystem::absolute(mOptions.persistentDir, ignored));
  }
  Engine::Log::InfoF("Content from {}, saved games in {}", absolute.string(),
                     Engine::Application::PersistentDataPath().string());
}

void GameRunner::BuildStartScene(Engine::MainLoop& loop) {
  Engine::GameObject* object = loop.GetScene().CreateGameObject("GameMain");
  GameMain* gameMain = object->AddComponent<GameMain>();
  gameMain->hasUserAgreement = mOptions.userAgreement;
  mGameMain = gameMain;
  // Made right after GameMain, as in the start scene: it subscribes to the configuration event
  // and loads the package texts at once.
  mDocumentLoader = std::make_unique<GameDocumentLoader>();
  // Off the phone the simulated SDK plays the platform's part; it answers only when the
  // configuration turns the SDK on.
  if (!Engine::AndroidBridge::IsAvailable()) {
    Engine::SimulatedSdk::Install();
  }
  loop.GetScene().CreateGameObject("PlatformMessageReceiver")->AddComponent<PlatformMessageReceiver>();
  // The stamina and revive boxes' rewarded videos go to the platform module.
  GameMode::GetPresenters().showRewardVideo = &PlatformModule::ShowRewardVideo;
  // The logo, agreement and login screens take the start-up from GameMain's first frame on.
  StartupFlow::Install();
  GameEvent::OnEnterGameEvent.Add(EnteredGameHandler());
  GameEvent::OnGameStartFinishedEvent.Add(LoginReadyHandler());
  GameEvent::OnGameConfigLoadedEvent.Add(ConfigLoadedHandler());
  BuildWorld(loop);
  BuildInterface(loop);
  WatchStartUp(loop);
}

void GameRunner::BuildWorld(Engine::MainLoop& loop) {
  // The world's objects of the start scene: the scene camera with its controller, the scene
  // switcher and the game world, which waits for the game to be entered.
  RegisterWorldComponents();
  // The sounds of the screens, the fighters and the scene's music (silent without an audio device).
  GameSoundPresenter::Install(loop.GetScene());
  Engine::GameObject* cameraObject = loop.GetScene().CreateGameObject("SceneCamera");
  cameraObject->transform().SetPosition({0.0F, 0.0F, -10.0F});
  Engine::Camera* camera = cameraObject->AddComponent<Engine::Camera>();
  CameraController* controller = cameraObject->AddComponent<CameraController>();
  loop.GetScene().CreateGameObject("SceneSwitcher")->AddComponent<SceneSwitcher>();
  // The fighters' cast, hit and burst effects, and the layer of their floating numbers.
  loop.GetScene().CreateGameObject("EffectManager")->AddComponent<EffectManager>();
  RegisterEffectTextUiComponents();
  loop.GetScene().CreateGameObject("EffectTextLayer")->AddComponent<EffectTextView>();
  GameWorld* world = loop.GetScene().CreateGameObject("GameWorld")->AddComponent<GameWorld>();
  world->sceneCamera = camera;
  world->cameraController = controller;
  if (mOptions.autoplay) {
    mAutoPlayer = std::make_unique<AutoPlayer>(AutoPlayer::Options{mOptions.sceneId});
    loop.AddHook(Engine::Phase::LateUpdate, [this] {
      if (mEnteredGame) {
        mAutoPlayer->Begin();
        mAutoPlayer->Step();
      }
    });
  }
}

void GameRunner::BuildInterface(Engine::MainLoop& loop) {
  GameUi& gameUi = InterfaceRoot::Build(loop.GetScene());
  // Life bars and name plates over the actors, under every view.
  StatusBarView::Build(loop.GetScene());
  gameUi.OnShowViewEvent.AddListener([this](UiView* view) {
    if (mAutoPlayer != nullptr && view != nullptr) {
      mAutoPlayer->NoteViewOpened(ViewIdName(view->GetViewId()));
    }
  });
}

void GameRunner::FinishAutoplay() {
  if (mAutoPlayer == nullptr || !mEnteredGame) {
    return;
  }
  mAutoPlayer->Save();
  if (!mOptions.reportFile.empty()) {
    mAutoPlayer->WriteReport(mOptions.reportFile);
  }
  std::puts(mAutoPlayer->SummaryJson().c_str());
}

void GameRunner::WatchStartUp(Engine::MainLoop& loop) {
  loop.AddHook(Engine::Phase::LateUpdate, [this] {
    GameMain* gameMain = mGameMain.Get();
    if (gameMain == nullptr) {
      return;
    }
    if (mOptions.headless && gameMain->GetConfigState() == GameMain::ConfigState::Failed &&
        !Engine::Application::IsQuitRequested()) {
      // Start-up goes no further without its configuration: a headless run ends here, a window
      // stays on its first screen and shows the failure.
      Engine::Application::Quit(1);
    }
    // An automatic run (and one that shows views over the game) gets into the game through the
    // start-up screens, as a player does.
    if ((mOptions.autoplay || !mOptions.view.empty() || !mOptions.gallery.empty()) && !mEnteredGame) {
      mStartupAutoplay.Step();
    }
    OpenRequestedView();
  });
}

void GameRunner::OpenRequestedView() {
  if (mOptions.view.empty() || mViewOpened || !mEnteredGame) {
    return;
  }
  mViewOpened = true;
  const std::optional<ViewId> viewId = ViewIdFromName(mOptions.view);
  if (!viewId || OpenViewShowcase(*viewId) == nullptr) {
    Engine::Log::ErrorF("--view {}: the view did not open (see above); the game goes on without it",
                        mOptions.view);
  }
}

void GameRunner::GoToRequestedScene() {
  GameWorld* world = GameWorld::Instance();
  GameMode* mode = world != nullptr ? world->gameMode.get() : nullptr;
  if (!mOptions.sceneId || !mEnteredGame || mode == nullptr ||
      mode->gameState->sceneId == *mOptions.sceneId) {
    return;
  }
  // A designer's and a screenshot's journey: straight there, at the door its transfer names (any
  // door of the scene without one), free of charge whatever the saved game holds.
  const auto transfer = TransferTable::instance().GetEntry(*mOptions.sceneId);
  mode->Transfer(*mOptions.sceneId, transfer != nullptr ? transfer->doorId : 0);
  if (mode->gameState->sceneId != *mOptions.sceneId) {
    Engine::Log::ErrorF("--scene {}: no such scene to go to; the game stays in scene {}", *mOptions.sceneId,
                        mode->gameState->sceneId);
  }
}

bool GameRunner::DesktopAndroid() const {
#ifdef __ANDROID__
  return false; // the phone itself: its entry reports the device
#else
  return mOptions.platform == GameOptions::Platform::Android;
#endif
}

void GameRunner::UsePlatform(bool window, int screenWidth, int screenHeight) {
#ifndef __ANDROID__
  if (DesktopAndroid()) {
    PhoneScreen::Apply(screenWidth, screenHeight);
    if (!window) {
      Engine::Application::SetOpenUrlHandler(
          [](const std::string& url) { Engine::Log::InfoF("Open URL (no window, not opened): {}", url); });
    }
    return;
  }
  Engine::Application::SetPlatform(window ? Engine::RuntimePlatform::LinuxPlayer
                                          : Engine::RuntimePlatform::Headless);
#else
  (void)window;
  (void)screenWidth;
  (void)screenHeight;
#endif
}

void GameRunner::DrawPhoneNotch(Engine::MainLoop& loop) const {
  if (DesktopAndroid()) {
    // After the interface has issued its drawing, before the frame is drawn.
    loop.AddHook(
        Engine::Phase::Draw, [] { PhoneScreen::DrawNotch(); }, -50);
  }
}

int GameRunner::RunHeadless() {
  UsePlatform(false, PhoneScreen::Width, PhoneScreen::Height);
  Engine::MainLoop loop(Engine::MainLoop::Clock::Virtual);
  Engine::Input::AttachToLoop(loop); // no window: only events that are injected
  // Nothing is drawn, but the interface takes pointer events on the null backend's 1920 × 1080.
  Engine::UiSystem::AttachEventsToLoop(loop);
  Engine::Input::SetScreenToWorld(Engine::Camera::ScreenToMainWorld); // taps on the map, as in a window
  BuildStartScene(loop);
  loop.RunFor(mOptions.seconds.value_or(DefaultHeadlessSeconds));
  FinishAutoplay();
  const int exitCode = Report("Headless run");
  mAutoPlayer.reset();
  Engine::Input::SetScreenToWorld(nullptr);
  return exitCode;
}

int GameRunner::RunWindow() {
  Engine::Window window("Tarn");
  if (!window.IsOpen()) {
    Engine::Log::Info("No renderer for a window: running headless instead");
    mOptions.headless = true;
    return RunHeadless();
  }
#ifdef __ANDROID__
  window.SetFullscreen(true); // the whole screen, the system bars hidden
#endif
  // The phone of --platform android: its shape (scaled to fit the desktop), its finger.
  std::optional<Engine::MouseAsTouch> touch;
  if (DesktopAndroid()) {
    SDL_Rect usable{0, 0, PhoneScreen::Width, PhoneScreen::Height};
    SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window.Native()), &usable);
    int width = 0;
    int height = 0;
    PhoneScreen::WindowSize(usable.w, usable.h, width, height);
    SDL_SetWindowResizable(window.Native(), SDL_FALSE);
    SDL_SetWindowSize(window.Native(), width, height);
    SDL_SetWindowPosition(window.Native(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    touch.emplace();
  }
  int windowWidth = 0;
  int windowHeight = 0;
  SDL_GetWindowSize(window.Native(), &windowWidth, &windowHeight);
  UsePlatform(true, windowWidth, windowHeight);
  Engine::Graphics::SetBackend(window.Backend());
  // The window plays the game's music and sounds; without a device a warning says so and play is silent.
  Engine::AudioSystem::OpenDevice();
  int exitCode = 0;
  {
    Engine::MainLoop loop(Engine::MainLoop::Clock::Real);
    // Input takes the window's events (closing it quits) and hands them on to the window.
    Engine::Input::AttachToLoop(loop);
    Engine::Input::SetNormalizedToScreen(
        [&window](Engine::Vector2 normalized) { return window.NormalizedToScreen(normalized); });
    const uint64_t windowEvents =
        Engine::Input::AddEventListener([&window](const SDL_Event& event) { window.HandleEvent(event); });
    Engine::Graphics::AttachToLoop(loop);
    Engine::UiSystem::AttachToLoop(loop); // interface canvases and floating texts, over the world
    DrawPhoneNotch(loop);
    Engine::Input::SetScreenToWorld(Engine::Camera::ScreenToMainWorld);
    BattleShortcuts shortcuts; // the keys press the battle screen's buttons
    shortcuts.Attach(loop);
    ProgressKeeper keeper([this] { return mEnteredGame; });
    keeper.Attach();
    BuildStartScene(loop);
    if (mOptions.seconds) {
      loop.RunFor(*mOptions.seconds);
    } else {
      loop.RunUntilQuit();
    }
    keeper.SaveNow("the window closes");
    FinishAutoplay();
    exitCode = Report(nullptr); // while the start scene still exists
    mAutoPlayer.reset();
    Engine::Input::RemoveEventListener(windowEvents);
    Engine::Input::SetNormalizedToScreen(nullptr);
    Engine::Input::SetScreenToWorld(nullptr);
  }
  Engine::AudioSystem::UseNullBackend();
  Engine::Graphics::SetBackend(nullptr);
  return exitCode;
}

int GameRunner::RunOffscreen(const std::filesystem::path& output,
                             const std::function<int(Engine::MainLoop&, Engine::OffscreenTarget&)>& play) {
  UsePlatform(false, PhoneScreen::Width, PhoneScreen::Height);
  Engine::OffscreenTarget target(Engine::Window::DesignWidth, Engine::Window::DesignHeight);
  if (target.Backend() == nullptr) {
    std::fprintf(stderr, "game: no offscreen renderer for %s\n", output.string().c_str());
    return 1;
  }
  Engine::Graphics::SetBackend(target.Backend());
  int exitCode = 0;
  {
    Engine::MainLoop loop(Engine::MainLoop::Clock::Virtual);
    Engine::Input::AttachToLoop(loop);
    Engine::Graphics::AttachToLoop(loop);
    Engine::UiSystem::AttachToLoop(loop); // interface canvases and floating texts, over the world
    Engine::Input::SetScreenToWorld(Engine::Camera::ScreenToMainWorld);
    DrawPhoneNotch(loop);
    BuildStartScene(loop);
    exitCode = play(loop, target);
    Engine::Input::SetScreenToWorld(nullptr);
  }
  Engine::Graphics::SetBackend(nullptr);
  return exitCode;
}

int GameRunner::RunScreenshot() {
  return RunOffscreen(mOptions.screenshot, [this](Engine::MainLoop& loop, Engine::OffscreenTarget& target) {
    loop.RunFor(mOptions.seconds.value_or(DefaultScreenshotSeconds));
    FinishAutoplay();
    const int exitCode = Report("Screenshot run");
    mAutoPlayer.reset();
    const bool saved = DesktopAndroid() ? PhoneScreen::SaveFrame(target, mOptions.screenshot)
                                        : target.SavePng(mOptions.screenshot);
    if (!saved) {
      return 1; // logged with the path and the reason
    }
    Engine::Log::InfoF("Screenshot written to {}", mOptions.screenshot.string());
    return exitCode;
  });
}

int GameRunner::RunGallery() {
  return RunOffscreen(mOptions.gallery, [this](Engine::MainLoop& loop, Engine::OffscreenTarget& target) {
    UiGallery gallery(target);
    gallery.Attach(loop, [this] { return mEnteredGame; });
    loop.AddHook(Engine::Phase::LateUpdate, [&gallery] {
      if (gallery.IsDone() && !Engine::Application::IsQuitRequested()) {
        Engine::Application::Quit(0);
      }
    });
    // Start-up takes a few seconds of game time; then each view its settling frames.
    loop.RunFor(DefaultScreenshotSeconds * 10.0 + gallery.FrameBudget() * loop.FixedStep());
    const int exitCode = Report("Gallery run");
    for (const std::string& name : gallery.Failed()) {
      std::fprintf(stderr, "game: %s has a template but did not open (see the log)\n", name.c_str());
    }
    std::printf("Gallery: %zu views drawn\n", gallery.Drawn().size());
    if (!gallery.IsDone()) {
      std::fprintf(stderr, "game: the gallery did not finish in its time\n");
      return 1;
    }
    return gallery.Save(mOptions.gallery) ? exitCode : 1;
  });
}

int GameRunner::Report(const char* runName) const {
  const GameMain* gameMain = mGameMain.Get();
  const bool loaded = gameMain != nullptr && gameMain->GetConfigState() == GameMain::ConfigState::Loaded;
  if (runName != nullptr) {
    std::string line =
        fmt::format("{}: {} frames, {:.2f} s of game time, configuration loaded: {}", runName,
                    Engine::Time::FrameCount(), Engine::Time::GameTime(), loaded ? "yes" : "no");
    if (mOptions.autoplay) {
      const bool tablesLoaded =
          mDocumentLoader != nullptr && mDocumentLoader->IsInitialized() && !mDocumentLoader->IsLoading();
      line += fmt::format(", tables loaded: {}, entered game: {}", tablesLoaded ? "yes" : "no",
                          mEnteredGame ? "yes" : "no");
    }
    std::puts(line.c_str());
  }
  if (gameMain != nullptr && gameMain->GetConfigState() == GameMain::ConfigState::Failed) {
    std::fprintf(stderr, "game: %s could not be loaded: %s\n", ConfigPath().string().c_str(),
                 gameMain->GetConfigError().c_str());
    return 1;
  }
  if (mOptions.autoplay && !mEnteredGame) {
    std::fprintf(stderr, "game: --autoplay did not get into the game (%s)\n",
                 mDocumentLoader != nullptr && mDocumentLoader->HasFailed()
                     ? "the tables did not load; the log says why"
                 : mDocumentLoader != nullptr && mDocumentLoader->IsInitialized() &&
                         !mDocumentLoader->IsLoading()
                     ? "the saved game does not load"
                     : "the tables did not load in time");
    return 1;
  }
  if (const int failed = GameInstance::Instance().FailedSaveCount(); failed > 0) {
    // A run whose progress did not reach the disk did not succeed, however far it played.
    std::fprintf(stderr, "game: %d save(s) of the game failed (the log says why)\n", failed);
    return 1;
  }
  return Engine::Application::ExitCode();
}
