/*
 * Runs the settings screen: it turns slider moves and button clicks into calls to the sound
 * manager, the stored preferences, the other modules and the cloud save. OnCreate connects the
 * widgets, and Init fills them and starts the cloud configuration fetch, so SetModule has to come
 * before Init. Web requests are kept in mExchanges through Track, and removing or destroying the
 * view aborts those still under way. Volume changes go to the preferences at once but are saved
 * when the screen is removed.
 */
#include "game/Hotfix/GameUi/SettingUi/View/SettingView.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/Core/GameMain.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/Core/GameSound/GameSoundManager.h"
#include "game/Hotfix/GameUi/LoginUi/Module/NoticeModule.h"
#include "game/Hotfix/GameUi/MessageBoxUi/Module/MessageBoxModule.h"
#include "game/Hotfix/GameUi/MessageBoxUi/View/MessageBoxView.h"
#include "game/Hotfix/GameUi/SettingUi/Module/CloudSave.h"
#include "game/Hotfix/GameUi/SettingUi/Module/SettingModule.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "game/Hotfix/Miscellaneous/PlayerPref/PlayerConfig.h"

namespace {

// A template may leave a button out; its handle is then null and the action is simply dropped.
void ListenSettingButton(const Engine::Handle<Engine::Button>& button, std::function<void()> action) {
  if (Engine::Button* target = button.Get()) {
    target->onClick.AddListener(std::move(action));
  }
}

// Copies the text when there is one and says so.
void CopyToClipboard(const std::string& text) {
  Engine::Application::SetSystemCopyBuffer(text);
  if (!text.empty()) {
    Game::ShowLocalizationText("CopySucceed");
  }
}

} // namespace

void SettingView::OnCreate() {
  // Listeners are added here and not in Init, which runs again at every show and would add each of
  // them a second time.
  UiView::OnCreate();
  if (Engine::Slider* slider = musicSlider.Get()) {
    slider->onValueChanged.AddListener([this](float value) { OnMusicChanged(value); });
  }
  if (Engine::Slider* slider = soundSlider.Get()) {
    slider->onValueChanged.AddListener([this](float value) { OnSoundChanged(value); });
  }
  ListenSettingButton(copyUserIdButton, [this] { OnClickCopyUserId(); });
  ListenSettingButton(copyContactButton, [this] { OnClickCopyContact(); });
  ListenSettingButton(copyPackageUrlButton, [this] { OnClickCopyPackageUrl(); });
  ListenSettingButton(shareButton, [this] { OnClickShare(); });
  ListenSettingButton(noticeButton, [this] { OnClickNotice(); });
  ListenSettingButton(agreementButton, [this] { OpenConfiguredPage(&GameConfigData::GetAgreementUrl); });
  ListenSettingButton(privacyButton, [this] { OpenConfiguredPage(&GameConfigData::GetPrivacyUrl); });
  ListenSettingButton(thirdListButton, [this] { OpenConfiguredPage(&GameConfigData::GetThirdListUrl); });
  ListenSettingButton(childrenProtectButton,
                      [this] { OpenConfiguredPage(&GameConfigData::GetChildrenProtectUrl); });
  ListenSettingButton(uploadButton, [this] { OnClickUpload(); });
  ListenSettingButton(downloadButton, [this] { OnClickDownload(); });
  ListenSettingButton(returnButton, [this] { OnClickReturn(); });
  ListenSettingButton(closeButton, [this] { OnClickClose(); });
}

// Only these widgets are required of a template. The others are checked for null where they are
// used, so a template without them merely lacks their function.
std::string SettingView::MissingFields() const {
  return MissingFieldNames({{"musicSlider", musicSlider.Get() != nullptr},
                            {"soundSlider", soundSlider.Get() != nullptr},
                            {"uploadButton", uploadButton.Get() != nullptr},
                            {"downloadButton", downloadButton.Get() != nullptr},
                            {"closeButton", closeButton.Get() != nullptr}});
}

void SettingView::Init() {
  const PlayerConfig& config = PlayerConfig::Instance();
  if (Engine::Slider* slider = musicSlider.Get()) {
    // Set without notifying, because a notification would run OnMusicChanged and write the value
    // just read back to the preferences.
    slider->SetValueWithoutNotify(config.GetMusicValue());
  }
  if (Engine::Slider* slider = soundSlider.Get()) {
    slider->SetValueWithoutNotify(config.GetAudioValue());
  }
  if (Engine::Text* text = userIdText.Get()) {
    // The user id is put into the localized text, so the words around it follow the language
    // tables.
    text->SetText(Game::Format(Localization::GetText("UserId"), GameInstance::Instance().userId));
  }
  for (const auto& [text, id] : captions) {
    if (Engine::Text* target = text.Get()) {
      target->SetText(Localization::GetText(id));
    }
  }
  const GameConfigData* gameConfig = GameMain::gameConfigData.get();
  if (gameConfig != nullptr && mModule != nullptr) {
    // The callback captures the module and not the view, because the result is kept in the module,
    // which outlives its views.
    SettingModule* module = mModule;
    Track(CloudSave::FetchCloudConfig(*gameConfig, [module](std::optional<CloudConfigData> data) {
      // A failed fetch brings no data and leaves the configuration received earlier in use.
      if (data) {
        module->settingModuleData.cloudConfigData = std::move(data);
      }
    }));
  }
}

void SettingView::OnMusicChanged(float value) {
  // Without a sound manager the volume is still stored, so the choice is not lost.
  if (GameSoundManager* sound = GameSoundManager::Instance()) {
    sound->SetMusicVolume(value);
  }
  PlayerConfig::Instance().SetMusicValue(value);
}

void SettingView::OnSoundChanged(float value) {
  if (GameSoundManager* sound = GameSoundManager::Instance()) {
    sound->SetAudioVolume(value);
  }
  PlayerConfig::Instance().SetAudioValue(value);
}

void SettingView::OnClickCopyUserId() {
  CopyToClipboard(GameInstance::Instance().userId);
}

void SettingView::OnClickCopyContact() {
  CopyToClipboard(Localization::GetText("ChatQQ"));
}

void SettingView::OnClickCopyPackageUrl() {
  const GameConfigData* config = GameMain::gameConfigData.get();
  if (config != nullptr && mModule != nullptr) {
    // Prefers the address from the cloud configuration, so what is copied can change once the
    // fetch started in Init has arrived.
    CopyToClipboard(mModule->settingModuleData.GetPackageUrl(*config));
  }
  Game::PlaySound("Button");
}

void SettingView::OnClickShare() {
  if (mModule != nullptr) {
    mModule->ShowQRCodeView();
  }
  Game::PlaySound("Button");
}

void SettingView::OnClickNotice() {
  NoticeModule* notices = GameModuleManager::Instance().GetOpenModule<NoticeModule>();
  // Covers both a notice module that is not open and one that could not show its view; the player
  // gets the same message.
  if (notices == nullptr || notices->ShowNoticeView() == nullptr) {
    Game::ShowLocalizationText("Setting_NoticeMissing"); // the board could not open
  }
  Game::PlaySound("CartoonPop");
}

// Takes the address getter as a member pointer, so one function serves all four policy pages: the
// privacy button, for example, passes GetPrivacyUrl. The address is read at the click, not when
// the listener is added.
void SettingView::OpenConfiguredPage(std::string (GameConfigData::*page)() const) {
  if (const GameConfigData* config = GameMain::gameConfigData.get()) {
    Engine::Application::OpenURL((config->*page)());
  }
}

void SettingView::OnClickUpload() {
  const GameConfigData* config = GameMain::gameConfigData.get();
  if (config == nullptr) {
    Engine::Log::Warning("SettingView: no configuration; the upload has no address");
    return;
  }
  // No completion function is passed: CloudSave shows the tips itself, and the screen has nothing
  // to update afterwards.
  Track(CloudSave::Upload(*config, GameInstance::Instance().userId));
}

void SettingView::OnClickDownload() {
  MessageBoxModule* boxes = GameModuleManager::Instance().GetOpenModule<MessageBoxModule>();
  if (boxes == nullptr) {
    return;
  }
  // The question may be answered after this screen has gone, so the box's callback holds a handle
  // and starts no download when the view no longer exists.
  Engine::Handle<SettingView> self = this;
  boxes->ShowNoYesMessageBox(
      Localization::GetText("OverrideWarning"), [](MessageBoxView* box) { box->RemoveSelf(); },
      [self](MessageBoxView* box) {
        box->RemoveSelf();
        SettingView* view = self.Get();
        // Read again when the player confirms, since the configuration could have changed while
        // the box was open.
        const GameConfigData* config = GameMain::gameConfigData.get();
        if (view != nullptr && config != nullptr) {
          view->Track(CloudSave::Download(*config, GameInstance::Instance().userId));
        }
      },
      [](MessageBoxView* box) { box->RemoveSelf(); });
}

void SettingView::OnClickReturn() {
  DataMediator::ReturnToLogin();
}

void SettingView::OnClickClose() {
  // Closing goes through the module when there is one, so that its view slot does the removing;
  // otherwise the view removes itself. Nothing after this may use the view's members, and the
  // sound call does not.
  if (mModule != nullptr) {
    mModule->RemoveSettingView();
  } else {
    RemoveSelf();
  }
  Game::PlaySound("Close");
}

void SettingView::Track(std::shared_ptr<Engine::WebRequest> request) {
  // Finished requests are dropped whenever a new one is added, which keeps the list from growing
  // with every upload. With two finished and one running, the list holds two entries after the
  // call.
  std::erase_if(mExchanges, [](const auto& each) { return each->IsDone(); });
  mExchanges.push_back(std::move(request));
}

// Aborts what is still running, so no answer is handled for a closed screen; a download abandoned
// this way leaves the local save as it is. The list is emptied, so a second call does nothing.
void SettingView::AbandonExchanges() {
  for (const auto& request : mExchanges) {
    if (!request->IsDone()) {
      request->Abort();
    }
  }
  mExchanges.clear();
}

void SettingView::OnRemove() {
  AbandonExchanges();
  // The volumes were kept at each change; the file is written once, as the screen closes.
  PlayerConfig::Instance().Save();
}

void SettingView::OnDestroy() {
  // Repeated here for a view destroyed without being removed first; after OnRemove the list is
  // already empty.
  AbandonExchanges();
  UiView::OnDestroy();
}
