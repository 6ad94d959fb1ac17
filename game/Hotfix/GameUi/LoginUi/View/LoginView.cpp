/*
 * Takes the login screen from loading to the enter button. Initialize switches to asset bundles if
 * configured, hooks the table loader's events and starts it; the finished event leads to
 * OnTablesLoaded, which sets up the atlases, starts the notice download and ends in
 * OnGameStartFinshed, where the normal part replaces the loading part. A failed bundle check or
 * table load leaves the loading part up with a message. SetModule must come before Initialize,
 * since the module data it supplies holds gameStarted and isLogined, which decide whether loading
 * is skipped and whether the enter button shows.
 */
#include "game/Hotfix/GameUi/LoginUi/View/LoginView.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/thread/WorkerPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/Core/GameMain.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/GameDocumentLoader.h"
#include "game/Hotfix/GameUi/DebugUi/Module/DebugModule.h"
#include "game/Hotfix/GameUi/LoginUi/Module/AgeNoticeModule.h"
#include "game/Hotfix/GameUi/LoginUi/Module/LoginModule.h"
#include "game/Hotfix/GameUi/LoginUi/Module/NoticeModule.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "game/Hotfix/Miscellaneous/SpriteAtlas/TarnSpriteAtlasLoader.h"
#include "game/Hotfix/Miscellaneous/Ui/ProgressBarView0.h"
#include "game/Hotfix/Platform/PlatformMessageSender.h"
#include "game/Hotfix/Platform/PlatformModule.h"
#include "game/Package/AssetManager/Tarn.h"
#include "game/Package/AssetManager/TarnCommon.h"

namespace {

bool UsesSdk() {
  const GameConfigData* config = GameMain::gameConfigData.get();
  return config != nullptr && config->useSdk;
}

// A button absent from the template is logged and skipped, so the remaining buttons still get
// their listeners.
void BindClick(const Engine::Handle<Engine::Button>& button, const char* name, std::function<void()> action) {
  if (Engine::Button* found = button.Get()) {
    found->onClick.AddListener(std::move(action));
  } else {
    Engine::Log::ErrorF("LoginView: the template has no {}", name);
  }
}

void SetObjectActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* found = object.Get()) {
    found->SetActive(active);
  }
}

} // namespace

void LoginView::SetModule(LoginModule* loginModule, LoginModuleData* loginModuleData) {
  mLoginModule = loginModule;
  mLoginModuleData = loginModuleData;
}

void LoginView::OnCreate() {
  UiView::OnCreate();
  // Sets both parts explicitly, so what is visible first does not depend on which part the
  // template had active.
  ShowLoadingState();
}

void LoginView::OnLoad() {
  UiView::OnLoad();
  BindClick(enterButton, "enterButton", [this] { OnClickEnterGameButton(); });
  BindClick(accountButton, "accountButton", [this] { OnClickAccountButton(); });
  BindClick(noticeButton, "noticeButton", [this] { OnClickNoticeButton(); });
  BindClick(ageNoticeButton, "ageNoticeButton", [this] { OnClickAgeNotice(); });
}

void LoginView::ShowLoadingState() {
  SetObjectActive(loadingPart, true);
  SetObjectActive(normalPart, false);
}

void LoginView::ShowNormalState() {
  SetObjectActive(loadingPart, false);
  SetObjectActive(normalPart, true);
}

bool LoginView::IsNormalState() const {
  const Engine::GameObject* normal = normalPart.Get();
  // A template without a normal part counts as not being in the normal state.
  return normal != nullptr && normal->ActiveSelf();
}

void LoginView::Initialize() {
  if (mLoginModuleData == nullptr) {
    return;
  }
  // While gameStarted stays true, a new view sharing this data goes straight to the normal state
  // without touching the bundles or the loader.
  if (mLoginModuleData->gameStarted) {
    OnGameStartFinshed();
    return;
  }
  const GameConfigData* config = GameMain::gameConfigData.get();
  // The switch must succeed before the loader starts, because the tables are then read from the
  // bundles. Any other asset source skips it through the short-circuit.
  if (config != nullptr && config->GetAssetSource() == AssetSource::assetBundle && !SwitchToAssetBundles()) {
    return; // the screen keeps its loading state and says why
  }
  GameModuleManager::Instance().GetOpenModule<DebugModule>();
  GameModuleManager::Instance().GetOpenModule<PlatformModule>();
  GameDocumentLoader* loader = GameDocumentLoader::Instance();
  if (loader == nullptr) {
    Engine::Log::Error("LoginView: there is no table loader in the start scene");
    return;
  }
  // The callbacks stay with the loader, which can outlast this view. They hold a handle instead of
  // this, and an event that comes after the view is gone finds null and is ignored.
  Engine::Handle<LoginView> self = this;
  loader->OnProgressEvent = [self](float percent) {
    if (LoginView* view = self.Get()) {
      view->SetProgress(percent);
    }
  };
  loader->OnFinishedEvent = [self] {
    if (LoginView* view = self.Get()) {
      view->OnTablesLoaded();
    }
  };
  // The loader has logged where and why; the player is told that the game cannot start.
  loader->OnFailedEvent = [self] {
    if (LoginView* view = self.Get()) {
      view->ShowMessage("Login_LoadFailed");
    }
  };
  SetProgressText(Localization::GetPackageText("Login_LoadingTable"));
  SetProgressImmediate(0.0F);
  // The events are assigned and the bar is set to zero before the loader starts, so a report made
  // during Initialize already reaches the screen and is not overwritten by the reset.
  loader->MarkNeedReload();
  loader->Initialize();
  if (Engine::Time::IsVirtualClock()) {
    // A headless run does not depend on the machine's speed: the parse ends before the next
    // frame, whose queue drain brings the completion.
    Engine::WorkerPool::Shared().WaitIdle();
  }
}

// Checks from coarse to fine: the manifest, then every bundle, then every table document. The
// first failure ends the switch; the player sees the same message in each case, while the log
// tells which check failed. The asset source stays set to bundles even when the result is false.
bool LoginView::SwitchToAssetBundles() {
  Tarn& tarn = Tarn::Instance();
  // The source is chosen before Initialize, and the bundle manager is questioned only after it.
  tarn.SetAssetSource(AssetSource::assetBundle);
  tarn.Initialize();
  const std::filesystem::path folder =
      Engine::Application::StreamingAssetsPath() / std::string(TarnCommon::AssetBundleDirectoryName);
  if (!tarn.GetAssetBundleManager().HasManifest()) {
    Engine::Log::ErrorF("LoginView: the asset bundles cannot be read: no manifest \"{}\" in {}",
                        TarnCommon::ManifestAssetBundleName, folder.string());
    ShowMessage("Login_BundleMissing");
    return false;
  }
  // Every bundle is opened once now: one that is missing or damaged would otherwise stop play
  // later, in the middle of a scene.
  const std::vector<std::string> unreadable = tarn.GetAssetBundleManager().FindUnreadableAssetBundles();
  if (!unreadable.empty()) {
    Engine::Log::ErrorF(
        "LoginView: {} asset bundle(s) in {} cannot be read, the first {}; the game cannot start",
        unreadable.size(), folder.string(), unreadable.front());
    ShowMessage("Login_BundleMissing");
    return false;
  }
  // The tables are what the screen reads next: a bundle of theirs that is missing or damaged
  // would leave the game without its data.
  for (const GameDocumentLoader::Document& document : GameDocumentLoader::Documents()) {
    const std::string path = GameDocumentLoader::GetDocumentPathFileName(document.name);
    const auto node = tarn.LoadAsset(path);
    // A node without an asset object counts as unreadable too, so both are tested.
    if (!node || !node->assetObject) {
      Engine::Log::ErrorF("LoginView: the table document \"{}\" cannot be read from the asset bundles in {}",
                          path, folder.string());
      ShowMessage("Login_BundleMissing");
      return false;
    }
  }
  return true;
}

void LoginView::OnTablesLoaded() {
  SetProgress(1.0F);
  SetProgressText(Localization::GetPackageText("Login_LoadingAtlas"));
  if (TarnSpriteAtlasLoader* atlasLoader = TarnSpriteAtlasLoader::Instance.Get()) {
    atlasLoader->Initialize();
  }
  SetProgressText(Localization::GetPackageText("Login_DownloadingServerList"));
  // No completion callback is passed and the screen turns to its normal state in this same call,
  // so a slow or failed notice does not hold the player back.
  GameModuleManager::Instance().GetOpenModule<NoticeModule>()->DownloadNoticeContent();
  OnGameStartFinshed();
}

// Reached after the tables have loaded, and also directly from Initialize when the game had
// already started. The SDK login, the event and the sound therefore happen again for a new view
// that skips loading.
void LoginView::OnGameStartFinshed() {
  if (mLoginModuleData == nullptr) {
    return;
  }
  // Set before the normal part appears, because the enter button ignores clicks while this is
  // false.
  mLoginModuleData->gameStarted = true;
  ShowNormalState();
  UpdateView();
  if (UsesSdk()) {
    PlatformMessageSender::Instance().SdkLogin("");
  }
  GameEvent::TriggerGameStartFinishedEvent();
  DataMediator::PlaySound("Anime02");
}

void LoginView::UpdateView() {
  if (Engine::Button* button = enterButton.Get()) {
    const bool loggedIn = mLoginModuleData != nullptr && mLoginModuleData->isLogined;
    // Without the SDK the button shows whatever isLogined says. With it, isLogined false gives
    // !true || false, which hides the button; once isLogined is true, another UpdateView call is
    // needed to bring it back.
    button->gameObject().SetActive(!UsesSdk() || loggedIn);
  }
}

void LoginView::SetProgress(float percent) {
  if (ProgressBarView0* bar = progressBarView0.Get()) {
    bar->SetPercent(percent);
  }
}

void LoginView::SetProgressImmediate(float percent) {
  if (ProgressBarView0* bar = progressBarView0.Get()) {
    bar->SetPercentImmediate(percent);
  }
}

void LoginView::SetProgressText(const std::string& text) {
  if (Engine::Text* control = progressText.Get()) {
    control->SetText(text);
  }
}

void LoginView::ShowMessage(std::string_view id) {
  // The id is recorded even when the template has no message line, so MessageId still tells what
  // went wrong. An empty id both clears the text and hides the line's object.
  mMessageId = std::string(id);
  if (Engine::Text* control = messageText.Get()) {
    control->SetText(id.empty() ? std::string() : Localization::GetPackageText(id));
    control->gameObject().SetActive(!id.empty());
  }
}

void LoginView::OnClickEnterGameButton() {
  if (mLoginModuleData == nullptr || !mLoginModuleData->gameStarted) {
    return;
  }
  // Clears the message of an earlier attempt, so whatever shows after the click belongs to this
  // one.
  ShowMessage("");
  GameInstance& instance = GameInstance::Instance();
  instance.Initialize();
  if (!instance.EnterGame()) {
    // The saved game is there but does not load: the player stays here and is told so.
    ShowMessage("Login_EnterFailed");
  }
}

void LoginView::OnClickAccountButton() {
  // Without the SDK there is no account to leave, and the click only plays its sound.
  if (UsesSdk()) {
    PlatformMessageSender::Instance().SdkLogout("");
  }
  DataMediator::PlaySound("CartoonPop");
}

void LoginView::OnClickNoticeButton() {
  GameModuleManager::Instance().GetOpenModule<NoticeModule>()->ShowNoticeView();
  DataMediator::PlaySound("CartoonPop");
}

void LoginView::OnClickAgeNotice() {
  GameModuleManager::Instance().GetOpenModule<AgeNoticeModule>()->ShowNoticeView();
  DataMediator::PlaySound("CartoonPop");
}

void ReadLoginViewFields(LoginView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
  ReadUiViewFields(view, fields, context);
  using Engine::PrefabFields::Text;
  struct Paths {
    std::string loading, bar, progress, normal, enter, account, notice, ageNotice, message;
  };
  const Paths paths{
      Text(fields, "loadingPart"),  Text(fields, "progressBarView0"), Text(fields, "progressText"),
      Text(fields, "normalPart"),   Text(fields, "enterButton"),      Text(fields, "accountButton"),
      Text(fields, "noticeButton"), Text(fields, "ageNoticeButton"),  Text(fields, "messageText")};
  // The paths are read from the JSON now, but the objects are looked up in the deferred step. The
  // paths are captured by value because the local is gone by then; the view and the context are
  // captured by reference and must still exist when the step runs.
  context.Defer([&view, &context, paths] {
    view.loadingPart = context.Find(paths.loading);
    view.progressBarView0 = context.FindComponent<ProgressBarView0>(paths.bar);
    view.progressText = context.FindComponent<Engine::Text>(paths.progress);
    view.normalPart = context.Find(paths.normal);
    view.enterButton = context.FindComponent<Engine::Button>(paths.enter);
    view.accountButton = context.FindComponent<Engine::Button>(paths.account);
    view.noticeButton = context.FindComponent<Engine::Button>(paths.notice);
    view.ageNoticeButton = context.FindComponent<Engine::Button>(paths.ageNotice);
    view.messageText = context.FindComponent<Engine::Text>(paths.message);
  });
}
