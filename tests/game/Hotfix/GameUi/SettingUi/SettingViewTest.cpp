/*
 * Drives the settings screen with simulated taps and sliders, then checks the effects in the sound
 * manager, the stored preferences, the clipboard, the cloud-save service and the save files. A
 * case first calls UseService, since opening the screen already asks for the cloud configuration
 * at the address set there, and then opens the screen. SetUp puts recording hooks in place, so
 * tips, opened pages and returns to the login screen end up in fixture members that the cases
 * compare. Answers from the network are taken up as frames run, which is why frames pass between a
 * tap and the check of its result.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SafeFile.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/Core/GameMain.h"
#include "game/Hotfix/Core/GameSound/GameSoundInstance.h"
#include "game/Hotfix/Core/GameSound/GameSoundManager.h"
#include "game/Hotfix/GameData/GameEntityJson.h"
#include "game/Hotfix/GameUi/BattleUi/View/BattleView.h"
#include "game/Hotfix/GameUi/LoginUi/Module/NoticeModule.h"
#include "game/Hotfix/GameUi/MessageBoxUi/Module/MessageBoxModule.h"
#include "game/Hotfix/GameUi/MessageBoxUi/View/MessageBoxView.h"
#include "game/Hotfix/GameUi/SavedModuleSources.h"
#include "game/Hotfix/GameUi/SettingUi/Module/CloudSave.h"
#include "game/Hotfix/GameUi/SettingUi/Module/SettingModule.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "game/Hotfix/Miscellaneous/PlayerPref/PlayerConfig.h"
#include "tests/app/savehost/Support/RunningService.h"
#include "tests/game/Hotfix/GameUi/SettingUi/StandInService.h"
#include "tests/game/Hotfix/GameUi/Support/ViewFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const char* const SettingPanel = "Content/Panel/";

class SettingViewTest : public view_test::ViewFixture {
protected:
  // The null audio backend is chosen before the base fixture and the sound manager come up, so no
  // sound component is created against a real device.
  void SetUp() override {
    Engine::AudioSystem::UseNullBackend();
    view_test::ViewFixture::SetUp();
    Engine::PlayerPrefs::Reload();
    sound = loop->GetScene().CreateGameObject("GameSoundManager")->AddComponent<GameSoundManager>();
    Game::Presenters& presenters = Game::GetPresenters();
    // The tip presenter is wrapped, not replaced: the previous function is kept in the capture and
    // called after recording, so a tip is still shown on screen. It may be empty, hence the test
    // before the call.
    presenters.showTipMessage = [this, shown = presenters.showTipMessage](const std::string& message) {
      tips.push_back(message);
      if (shown) {
        shown(message);
      }
    };
    // Addresses are recorded instead of being opened, so no browser starts during the run.
    Engine::Application::SetOpenUrlHandler([this](const std::string& url) { openedUrls.push_back(url); });
    // The return step only counts here; no login screen is built, and the settings view stays
    // usable afterwards.
    DataMediator::GetReturnSteps().showLoginView = [this] { ++loginScreens; };
    SavedModuleSources::Register(GameData::Instance());
    Frames(1);
  }
  // The web wait is set here because one case lowers it to zero, which would carry over to the
  // next. The hooks that capture this fixture are dropped before the base tear-down. Preferences
  // are deleted after it, so anything written while the views go away is wiped too, and the reload
  // leaves the next case with empty preferences.
  void TearDown() override {
    Engine::WebRequest::SetVirtualClockWait(std::chrono::milliseconds(10000));
    GameMain::gameConfigData.reset();
    Engine::Application::SetOpenUrlHandler(nullptr);
    DataMediator::GetReturnSteps() = {};
    view_test::ViewFixture::TearDown();
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::Reload();
  }

  // Installs a new configuration in which only the cloud configuration's address depends on the
  // given root. The web pages and the package page keep a separate local root, so a case can tell
  // whether a value came from here or from the service's answer. The root must not end in a slash,
  // because the appended path begins with one.
  void UseService(const std::string& root) {
    auto config = std::make_unique<GameConfigData>();
    config->rootApiUrl = root;
    config->cloudConfigUrl = root + "/config/cloud.json";
    config->packageUrl = "http://local.example/download/";
    config->rootWebUrl = "http://local.example/web/";
    config->qrCode = "qrcode.png";
    config->agreement = "agreement.html";
    config->privacy = "privacy.html";
    config->thirdList = "third-list.html";
    config->childrenProtect = "children-protect.html";
    GameMain::gameConfigData = std::move(config);
  }

  // A null view is recorded as a failure but still returned, so a caller has to assert on it
  // before using it.
  SettingView* OpenSettings() {
    SettingView* view = GameModuleManager::Instance().GetOpenModule<SettingModule>()->ShowSettingView();
    EXPECT_NE(view, nullptr);
    Frames(2); // laid out; the cloud configuration's answer arrives
    return view;
  }
  // Names are relative to the panel: "CloseButton" is looked up as "Content/Panel/CloseButton".
  Engine::GameObject* Part(const UiView* view, const std::string& name) {
    return Find(view, std::string(SettingPanel) + name);
  }
  // A press on the slider at that fraction of its length, then the release.
  void SetSlider(const UiView* view, const std::string& name, float fraction) {
    // The point is taken at half the height, so only the fraction along the length matters. No
    // point is returned when the control cannot be placed on screen. The assertion below then
    // leaves this helper only, not the calling case.
    const std::optional<Engine::Vector2> point =
        Engine::UiPointer::PointOf(*Part(view, name), {fraction, 0.5F});
    ASSERT_TRUE(point);
    TapAt(*point);
  }
  // A missing Text child gives an empty string, so the caption check fails in the same way for a
  // missing and for an empty caption.
  std::string CaptionOf(const UiView* view, const std::string& name) {
    const Engine::Text* text = FindComponent<Engine::Text>(view, std::string(SettingPanel) + name + "/Text");
    return text != nullptr ? text->text() : std::string();
  }

  // Owned by the scene object it was added to in SetUp; the fixture only borrows it.
  GameSoundManager* sound = nullptr;
  // Tips in order of arrival since the last clear. Cases compare the whole list, so an extra or
  // repeated tip fails as well as a missing one.
  std::vector<std::string> tips;
  std::vector<std::string> openedUrls;
  int loginScreens = 0;
};

// Follows a volume from the slider to the manager, the playing instance and the stored preference,
// and then back from the file into a newly opened screen.
TEST_F(SettingViewTest, VolumesChangeThePlayingSoundAtOnceAndOutliveARestart) {
  UseService("http://127.0.0.1:9"); // nothing answers; the screen does not need it
  // Music has to be playing before the slider moves, otherwise there would be no instance whose
  // volume could follow.
  sound->PlaySound("Music_Town");
  Frames(1);
  ASSERT_NE(sound->GetMusicInstance(), nullptr);
  SettingView* view = OpenSettings();
  ASSERT_NE(view, nullptr);
  EXPECT_FLOAT_EQ(view->musicSlider->Value(), 1.0F) << "1 when nothing is stored";

  SetSlider(view, "MusicSlider", 0.25F);
  SetSlider(view, "SoundSlider", 0.6F);
  // The value is derived from a position on screen, so it is compared with a tolerance: for 0.25,
  // results from 0.23 to 0.27 pass.
  EXPECT_NEAR(sound->GetMusicVolume(), 0.25F, 0.02F);
  EXPECT_NEAR(sound->GetMusicInstance()->GetVolume(), 0.25F, 0.02F) << "the playing music follows at once";
  EXPECT_NEAR(sound->GetAudioVolume(), 0.6F, 0.02F);
  EXPECT_NEAR(PlayerConfig::Instance().GetMusicValue(), 0.25F, 0.02F);

  ASSERT_TRUE(Tap(Part(view, "CloseButton")));
  Frames(1);
  // The old view pointer must not be used from here on; the screen is opened anew further down.
  EXPECT_EQ(GameModuleManager::Instance().GetOpenModule<SettingModule>()->GetSettingView(), nullptr);
  // A restart reads the stored preferences from the file.
  Engine::PlayerPrefs::Reload();
  // The case never saves the preferences itself, so finding the values after a reload shows that
  // using the screen had already written them.
  EXPECT_NEAR(Engine::PlayerPrefs::GetFloat(PlayerConfig::MusicValue), 0.25F, 0.02F);
  EXPECT_NEAR(Engine::PlayerPrefs::GetFloat(PlayerConfig::AudioValue), 0.6F, 0.02F);
  SettingView* again = OpenSettings();
  EXPECT_NEAR(again->musicSlider->Value(), 0.25F, 0.02F);
  EXPECT_NEAR(again->soundSlider->Value(), 0.6F, 0.02F);
}

TEST_F(SettingViewTest, TheBattleScreensHomeMenuOpensIt) {
  UseService("http://127.0.0.1:9");
  EnterPlay();
  Frames(1);
  BattleView* battle = BattleView::Current();
  ASSERT_NE(battle, nullptr);
  // The setting entry lies inside HomeMenu, so the menu is opened first and the entry tapped
  // second.
  ASSERT_TRUE(Tap(battle, "Content/Menu"));
  ASSERT_TRUE(Tap(battle, "Content/HomeMenu/Setting"));
  Frames(1);
  SettingView* view = GameModuleManager::Instance().GetOpenModule<SettingModule>()->GetSettingView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(IsDrawn(Part(view, "UploadButton")));
}

// Checks size and caption of the controls first, then taps them one after another on the same open
// screen. The return button comes last because it leaves for the login screen.
TEST_F(SettingViewTest, EveryControlIsLargeEnoughCaptionedAndDoesItsJob) {
  SaveHostTest::RunningService service(SaveHost::ServiceSettings{}, "screen");
  UseService(service.Url());
  SettingView* view = OpenSettings();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(FindComponent<Engine::Text>(view, std::string(SettingPanel) + "UserIdText")->text(),
            Game::Format(Localization::GetText("UserId"), GameInstance::Instance().userId));
  for (const char* name :
       {"CopyUserIdButton", "CopyContactButton", "CopyPackageUrlButton", "ShareButton", "NoticeButton",
        "AgreementButton", "PrivacyButton", "ThirdListButton", "ChildrenProtectButton", "UploadButton",
        "DownloadButton", "ReturnButton", "CloseButton", "MusicSlider", "SoundSlider"}) {
    // An empty rectangle means the control is not drawn. That stops the case, since there would be
    // no size to compare.
    const auto rect = Engine::UiSystem::ScreenRectOf(*Part(view, name));
    ASSERT_TRUE(rect) << name << " is not drawn";
    EXPECT_GE(rect->width, 96.0F) << name;
    EXPECT_GE(rect->height, 96.0F) << name;
    // Captions are asked only of names containing "Button", the close button excepted:
    // "ShareButton" needs one, "MusicSlider" and "CloseButton" do not.
    if (std::string(name).find("Button") != std::string::npos && std::string(name) != "CloseButton") {
      EXPECT_FALSE(CaptionOf(view, name).empty()) << name << " has no caption";
    }
  }

  struct CopyCase {
    const char* button;
    std::string copied;
  };
  const std::vector<CopyCase> copies = {
      {"CopyUserIdButton", GameInstance::Instance().userId},
      {"CopyContactButton", Localization::GetText("ChatQQ")},
      // The cloud configuration's download page replaces the local one.
      {"CopyPackageUrlButton", service.Url("/download/")},
  };
  for (const CopyCase& c : copies) {
    tips.clear();
    // The clipboard and the tips are emptied before the tap, so a result left by the previous
    // button cannot pass for this one.
    Engine::Application::SetSystemCopyBuffer("");
    ASSERT_TRUE(Tap(Part(view, c.button)));
    EXPECT_EQ(Engine::Application::SystemCopyBuffer(), c.copied) << c.button;
    EXPECT_EQ(tips, std::vector<std::string>{Localization::GetText("CopySucceed")}) << c.button;
  }

  // The expected address is the web root joined to the page's file name, both from UseService.
  // Unlike the package address, these stay local after the cloud configuration has arrived.
  const std::vector<std::pair<const char*, std::string>> pages = {
      {"AgreementButton", "http://local.example/web/agreement.html"},
      {"PrivacyButton", "http://local.example/web/privacy.html"},
      {"ThirdListButton", "http://local.example/web/third-list.html"},
      {"ChildrenProtectButton", "http://local.example/web/children-protect.html"},
  };
  for (const auto& [button, url] : pages) {
    openedUrls.clear();
    ASSERT_TRUE(Tap(Part(view, button)));
    // Comparing with a list of one also catches a button that opens its page twice.
    EXPECT_EQ(openedUrls, std::vector<std::string>{url}) << button;
  }

  ASSERT_TRUE(Tap(Part(view, "NoticeButton")));
  NoticeView* notice = GameModuleManager::Instance().GetOpenModule<NoticeModule>()->GetNoticeView();
  ASSERT_NE(notice, nullptr) << "the notice board opens over the screen";
  // The notice board lies over the settings screen, so it is closed before the next button beneath
  // it is tapped.
  ASSERT_TRUE(Tap(notice, "Content/Panel/CloseButton"));
  Frames(1);
  EXPECT_EQ(GameModuleManager::Instance().GetOpenModule<NoticeModule>()->GetNoticeView(), nullptr);

  ASSERT_TRUE(Tap(Part(view, "ReturnButton")));
  EXPECT_EQ(loginScreens, 1);
}

// Takes one save through the whole round: upload, local change, refused download, accepted
// download. The steps build on each other, so their order matters.
TEST_F(SettingViewTest, UploadAndConfirmedDownloadThroughTheScreen) {
  SaveHostTest::RunningService service(SaveHost::ServiceSettings{}, "screen-cloud");
  UseService(service.Url());
  const std::string userId = GameInstance::Instance().userId;
  GameData& gameData = GameData::Instance();
  SettingView* view = OpenSettings();
  ASSERT_NE(view, nullptr);

  ASSERT_TRUE(Tap(Part(view, "UploadButton")));
  Frames(2);
  EXPECT_EQ(tips, std::vector<std::string>{Localization::GetText("UploadSucceed")});
  // The service's own store is read, so the upload is proved by the record that arrived and not
  // just by the success tip.
  const SaveHost::StoreRead uploaded = service.Store().Read(userId);
  ASSERT_EQ(uploaded.status, SaveHost::StoreRead::Status::Found);

  // Local progress the download would override, held by the modules as in play.
  gameData.GetEntity().playerEntity.level = 33;
  // The changed entity is handed to the modules before it is saved, so the modules and the file
  // both stand at level 33 when the download comes.
  gameData.LoadModuleData();
  ASSERT_TRUE(gameData.SaveEntity(userId));
  const std::filesystem::path file = GameData::GetDataFilePath(userId);
  // The file's content is kept to show later that answering "No" did not touch it.
  const auto before = Engine::SafeFile::Read(file);

  // "No" sends nothing and leaves the save alone.
  tips.clear();
  ASSERT_TRUE(Tap(Part(view, "DownloadButton")));
  MessageBoxView* box = GameModuleManager::Instance().GetOpenModule<MessageBoxModule>()->GetView();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->contentText->text(), Localization::GetText("OverrideWarning"));
  ASSERT_TRUE(Tap(box, "Content/Panel/LeftButton"));
  Frames(3);
  EXPECT_EQ(GameModuleManager::Instance().GetOpenModule<MessageBoxModule>()->GetView(), nullptr);
  EXPECT_TRUE(tips.empty());
  EXPECT_EQ(Engine::SafeFile::Read(file), before);

  // "Yes" downloads, writes the record and goes back to the login screen.
  ASSERT_TRUE(Tap(Part(view, "DownloadButton")));
  // The box is fetched again because the one from the first question has been closed and its
  // pointer is stale.
  box = GameModuleManager::Instance().GetOpenModule<MessageBoxModule>()->GetView();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(Tap(box, "Content/Panel/RightButton"));
  Frames(3);
  EXPECT_EQ(tips, std::vector<std::string>{Localization::GetText("DownloadSucceed")});
  EXPECT_EQ(loginScreens, 1);
  // A separate GameData loads the file, so the comparison is with what was written to disk and not
  // with the live instance. Comparing the JSON covers the whole record at once.
  GameData written;
  written.LoadEntity(userId);
  EXPECT_EQ(GameEntityJson::ToJson(written.GetEntity()), uploaded.save.gameEntity);
  // The replaced save is the backup: the local game at level 33, as it was at the download.
  std::filesystem::copy_file(Engine::SafeFile::BackupPath(file), GameData::GetDataFilePath("backup-reader"));
  // Entities are found by user id, so the backup was copied to the path of an invented user to be
  // loaded in the ordinary way.
  GameData backup;
  backup.LoadEntity("backup-reader");
  EXPECT_EQ(backup.GetEntity().playerEntity.level, 33);
}

// The order is what matters here: the upload must have reached the service before the screen
// closes, and the answer may only leave after that.
TEST_F(SettingViewTest, ClosingTheScreenAbandonsAnAnswerStillOnItsWay) {
  cloud_test::StandInService standIn;
  UseService(standIn.Root());
  SettingView* view = OpenSettings();
  ASSERT_NE(view, nullptr);
  // The holding answer has to be in place before the tap, or the upload would be answered at once.
  standIn.Stall();
  // Frames go on while the answer is held (the virtual clock would otherwise wait for it).
  Engine::WebRequest::SetVirtualClockWait(std::chrono::milliseconds(0));
  ASSERT_TRUE(Tap(Part(view, "UploadButton")));
  // The service works on its own thread in real time, so this waits by the real clock. The limit
  // of 10 seconds turns a lost request into a failed assertion instead of an endless loop.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (standIn.Requests() == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5)); // the upload reaches the service
  }
  // Only posts to the two cloud-save paths are counted, so the configuration request made on
  // opening does not add to this number.
  ASSERT_EQ(standIn.Requests(), 1);
  ASSERT_TRUE(Tap(Part(view, "CloseButton")));
  standIn.Release();
  // No frames run during this pause, so the answer is already there when the frames below give the
  // game its chance to handle it.
  std::this_thread::sleep_for(std::chrono::milliseconds(200)); // the held answer arrives
  standIn.Respond([](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"result":0,"errorMsg":""})", "application/json");
  });
  Frames(5);
  EXPECT_TRUE(tips.empty()) << "its answer is not shown once the screen is gone";
  EXPECT_EQ(GameModuleManager::Instance().GetOpenModule<SettingModule>()->GetSettingView(), nullptr);
}

// Walks through the sources of the picture in turn: the service, then the shipped file, then
// neither. The settings screen stays open underneath while the share view is opened and closed.
TEST_F(SettingViewTest, ShareViewShowsTheServicePictureOrTheShippedOneOrSaysItFailed) {
  SaveHostTest::RunningService service(SaveHost::ServiceSettings{}, "screen-share");
  UseService(service.Url());
  SettingView* settings = OpenSettings();
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(Tap(Part(settings, "ShareButton")));
  Frames(2);
  QRCodeView* share = GameModuleManager::Instance().GetOpenModule<SettingModule>()->GetQRCodeView();
  ASSERT_NE(share, nullptr);
  ASSERT_TRUE(share->IsReady());
  const auto& texture = share->picture->GetTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 296); // the service's QR code of its download page
  const auto drawn = Engine::UiSystem::ScreenRectOf(share->picture->gameObject());
  ASSERT_TRUE(drawn);
  // For a picture 296 wide this expects 592 on screen, give or take 1.
  EXPECT_NEAR(drawn->width, 2.0F * 296.0F, 1.0F) << "drawn twice its pixel size";
  ASSERT_TRUE(Tap(share, "Content/Panel/CloseButton"));
  Frames(1);

  // No network: the picture shipped with the game.
  GameMain::gameConfigData->cloudConfigUrl.clear();
  // Clearing the address is not enough: the module still holds the configuration fetched when the
  // screen opened, so that copy is dropped as well.
  GameModuleManager::Instance().GetOpenModule<SettingModule>()->settingModuleData.cloudConfigData.reset();
  GameMain::gameConfigData->rootWebUrl = "http://127.0.0.1:9/";
  ASSERT_TRUE(Tap(Part(settings, "ShareButton")));
  Frames(2);
  share = GameModuleManager::Instance().GetOpenModule<SettingModule>()->GetQRCodeView();
  ASSERT_NE(share, nullptr);
  EXPECT_TRUE(share->IsReady());
  ASSERT_NE(share->picture->GetTexture(), nullptr);
  ASSERT_TRUE(Tap(share, "Content/Panel/CloseButton"));
  Frames(1);

  // Without the shipped picture either: the failure text, and the try-again button asks again.
  ASSERT_TRUE(Tap(Part(settings, "ShareButton")));
  // The view is taken straight after the tap, before a frame runs, so the resources folder can be
  // swapped while the picture is still outstanding.
  share = GameModuleManager::Instance().GetOpenModule<SettingModule>()->GetQRCodeView();
  ASSERT_NE(share, nullptr);
  const std::filesystem::path resources = Engine::Application::ResourcesPath();
  SaveHostTest::ServiceFolder empty("no-resources");
  Engine::Application::SetResourcesPath(empty.Path());
  Frames(2);
  // The real folder is put back before the checks, so a failing assertion cannot leave the process
  // pointing at the empty one.
  Engine::Application::SetResourcesPath(resources);
  EXPECT_FALSE(share->IsReady());
  EXPECT_EQ(share->stateText->text(), Localization::GetText("DownloadFailed"));
  // Only the web root is restored; the cloud configuration's address stays empty, so the retry has
  // to find the picture through the web root.
  GameMain::gameConfigData->rootWebUrl = service.Url("/web/");
  ASSERT_TRUE(Tap(share, "Content/Panel/RetryButton"));
  Frames(2);
  EXPECT_TRUE(share->IsReady());
  EXPECT_EQ(share->picture->GetTexture()->Width(), 296);
}

} // namespace
