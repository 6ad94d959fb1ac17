/*
 * Plays the start-up as a player meets it, from launch through logo, agreement and login screen
 * into play and back again, mostly by tapping buttons and letting time pass. A test first sets
 * what the launch will find (configuration, recorded consent, simulated SDK), then calls Launch,
 * then advances the game with Frames, Run or RunUntil before it looks at a screen. Screens come
 * and go on this path, so the login screen is fetched afresh through Login() at each use. Whether
 * play was really entered is read from enteredCount and world->gameMode. Two tests rebuild the
 * fixture per case by calling TearDown and SetUp themselves.
 */
#include "engine/ui/Text.h"
#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GamePlay/Scene/GameWorld.h"
#include "game/Hotfix/GameUi/MessageBoxUi/View/MessageBoxView.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "game/Hotfix/Platform/PlatformModule.h"
#include "game/Hotfix/Platform/RewardType.h"
#include "tests/game/Hotfix/GameUi/LoginUi/StartupFixture.h"

namespace {

using startup_test::StartupFixture;

class StartupFlowTest : public StartupFixture {};

TEST_F(StartupFlowTest, LaunchGoesThroughLogoAgreementAndLoginIntoPlay) {
  Launch(/*hasUserAgreement=*/true);
  Frames(2); // GameMain's first frame: logo and agreement; the configuration arrives
  LogoView* logo = Module<LogoModule>()->GetLogoView();
  ASSERT_NE(logo, nullptr);
  AgreementView* agreement = Module<AgreementModule>()->GetAgreementView();
  ASSERT_NE(agreement, nullptr) << "no consent recorded yet";
  // Longer than the 2.4 s that both logo items need together, so a logo that did not wait would be
  // over by now and the login screen would be up.
  Run(3.0);
  EXPECT_EQ(Login(), nullptr) << "the logo waits for the consent";
  EXPECT_EQ(logo->CurrentLogoIndex(), 0);

  ASSERT_TRUE(Tap(ObjectOf(agreement->agreeButton)));
  EXPECT_EQ(Module<AgreementModule>()->GetAgreementView(), nullptr) << "consent removes the agreement";
  EXPECT_TRUE(PlayerConfig::Instance().GetUserAgreement());
  // The playing time counts from the consent, not from the launch: 2 * 1.2 s = 2.4 s, so after 2.2
  // s the second item still has 0.2 s to go.
  Run(2.2);
  EXPECT_EQ(Login(), nullptr) << "two logo items of 1.2 s each are still playing";
  ASSERT_TRUE(LoginReady());
  EXPECT_EQ(Module<LogoModule>()->GetLogoView(), nullptr);
  EXPECT_TRUE(loader->IsInitialized()) << "the login screen loaded the tables";

  ASSERT_TRUE(IsDrawn(ObjectOf(Login()->enterButton))) << "without the SDK the button shows at once";
  ASSERT_TRUE(Tap(ObjectOf(Login()->enterButton)));
  EXPECT_EQ(enteredCount, 1);
  EXPECT_EQ(GameInstance::Instance().userId, GameInstance::DeviceUser()) << "the device's user";
  ASSERT_NE(world->gameMode, nullptr);
  Frames(1);
  EXPECT_EQ(Login(), nullptr) << "entering removes the login screen";
}

TEST_F(StartupFlowTest, RejectingAsksWhetherToQuitAndOnlyYesQuits) {
  Launch(/*hasUserAgreement=*/true);
  Frames(2);
  AgreementView* agreement = Module<AgreementModule>()->GetAgreementView();
  ASSERT_NE(agreement, nullptr);
  // Looks the box up anew at each call, because a tap may remove it and a kept pointer would then
  // dangle. With no view the cast of a null pointer gives null again.
  const auto box = [this] { return dynamic_cast<MessageBoxView*>(gameUi->GetView(ViewId::MessageBoxUi)); };
  // Takes a box that is gone and one that is merely inactive both as not shown, so the test does
  // not depend on how the box closes.
  const auto boxShown = [&box] { return box() != nullptr && box()->gameObject().ActiveInHierarchy(); };

  ASSERT_TRUE(Tap(ObjectOf(agreement->rejectButton)));
  ASSERT_TRUE(boxShown());
  EXPECT_EQ(box()->contentText.Get()->text(), Localization::GetPackageText("AgreementTipInfo"));
  ASSERT_TRUE(Tap(ObjectOf(box()->leftButton))) << "否";
  EXPECT_FALSE(boxShown());
  EXPECT_FALSE(Engine::Application::IsQuitRequested());
  // Compares with the pointer fetched at the start: the same agreement view has to survive the
  // question, not a newly built one.
  ASSERT_EQ(Module<AgreementModule>()->GetAgreementView(), agreement) << "back at the agreement";

  ASSERT_TRUE(Tap(ObjectOf(agreement->rejectButton)));
  ASSERT_TRUE(boxShown());
  ASSERT_TRUE(Tap(ObjectOf(box()->rightButton))) << "是";
  EXPECT_TRUE(Engine::Application::IsQuitRequested());
  EXPECT_FALSE(PlayerConfig::Instance().GetUserAgreement());
  // The request is kept in static application state, so it is cleared here and not carried into a
  // later test.
  Engine::Application::ResetQuit();
}

TEST_F(StartupFlowTest, TheAgreementsLinksOpenTheConfiguredPages) {
  // The pages are set before Launch, since the configuration arrives during the first frames. An
  // expected address is the root followed directly by the page's name, so the root has to end in
  // its slash.
  config["rootWebUrl"] = "https://tarn.example/web/";
  config["agreement"] = "agreement.html";
  config["privacy"] = "privacy.html";
  config["thirdList"] = "third-list.html";
  config["childrenProtect"] = "children.html";
  std::vector<std::string> opened;
  // Records the addresses in the order they are asked for; the one comparison at the end then
  // covers target, order and number of calls.
  Engine::Application::SetOpenUrlHandler([&opened](const std::string& url) { opened.push_back(url); });
  Launch(/*hasUserAgreement=*/true);
  Frames(2);
  AgreementView* agreement = Module<AgreementModule>()->GetAgreementView();
  ASSERT_NE(agreement, nullptr);
  // The order of this list has to match the expected addresses below. It holds pointers, so the
  // view's own handles are used.
  for (const Engine::Handle<Engine::Button>* link :
       {&agreement->userAgreementButton, &agreement->privacyButton, &agreement->thirdListButton,
        &agreement->childrenProtectButton}) {
    ASSERT_TRUE(Tap(ObjectOf(*link)));
  }
  // The handler refers to the local vector, so it is taken out before that vector goes out of
  // scope.
  Engine::Application::SetOpenUrlHandler(nullptr);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://tarn.example/web/agreement.html",
                                              "https://tarn.example/web/privacy.html",
                                              "https://tarn.example/web/third-list.html",
                                              "https://tarn.example/web/children.html"}));
  EXPECT_NE(Module<AgreementModule>()->GetAgreementView(), nullptr) << "reading the pages is no consent";
}

TEST_F(StartupFlowTest, ASavedGameThatDoesNotLoadKeepsThePlayerOnTheLoginScreen) {
  Launch();
  ASSERT_TRUE(LoginReady());
  const std::filesystem::path saves = Engine::Application::PersistentDataPath();
  const std::string user = GameInstance::DeviceUser();
  // The save and its backup are both spoilt, so no readable copy is left to fall back on. They are
  // written once the login screen is up, so the damage is met on entering.
  for (const char* name : {".data", ".data.bak"}) {
    // The stream is a temporary: it closes at the end of the statement, and the bytes are in the
    // file before the tap.
    std::ofstream(saves / (user + name), std::ios::binary) << "not a saved game";
  }
  ASSERT_TRUE(Tap(ObjectOf(Login()->enterButton)));
  EXPECT_EQ(enteredCount, 0);
  EXPECT_EQ(world->gameMode, nullptr);
  ASSERT_NE(Login(), nullptr);
  EXPECT_EQ(Login()->MessageId(), "Login_EnterFailed");
  EXPECT_TRUE(IsDrawn(&Login()->messageText.Get()->gameObject()));
}

TEST_F(StartupFlowTest, AConfigurationThatDoesNotReadStopsOnTheLogoAndSaysSo) {
  // The first text breaks off in the middle of a value; the second is well-formed JSON, but its
  // root is an array and not an object.
  for (const char* text : {"{ \"useSdk\": tru", "[1, 2, 3]", ""}) {
    // The framework has already called SetUp once and will call TearDown once more at the end, so
    // this order keeps the calls paired and gives each text a fresh start.
    TearDown();
    SetUp();
    configText = text;
    Launch();
    // More than the 2.4 s of a full logo, so index 0 below means that it stands still and not that
    // it is early.
    Run(4.0);
    LogoView* logo = Module<LogoModule>()->GetLogoView();
    ASSERT_NE(logo, nullptr) << text;
    EXPECT_EQ(logo->messageText.Get()->text(), Localization::GetPackageText("Logo_ConfigFailed")) << text;
    EXPECT_TRUE(IsDrawn(&logo->messageText.Get()->gameObject())) << text;
    EXPECT_EQ(Login(), nullptr) << text << ": no login without a configuration";
    EXPECT_EQ(logo->CurrentLogoIndex(), 0) << text << ": the logo does not play";
  }
}

TEST_F(StartupFlowTest, ConsentGivenBeforeSkipsTheAgreement) {
  PlayerConfig::Instance().SetUserAgreement(true);
  Launch(/*hasUserAgreement=*/true);
  // The same two frames after which the first test finds the agreement, so null here means skipped
  // and not merely late.
  Frames(2);
  EXPECT_EQ(Module<AgreementModule>()->GetAgreementView(), nullptr);
  EXPECT_TRUE(LoginReady()) << "the recorded consent lets the logo play by itself";
}

TEST_F(StartupFlowTest, WithTheSdkTheEnterButtonWaitsForTheLoginAnswer) {
  // The account becomes the part of the user id before the underscore, 77 giving 77_3. The delay
  // of 0.5 s leaves time to see the button still hidden.
  Engine::SimulatedSdk::Options options;
  options.account = "77";
  options.answerSeconds = 0.5;
  UseSimulatedSdk(options);
  Launch();
  ASSERT_TRUE(LoginReady());
  EXPECT_FALSE(IsDrawn(ObjectOf(Login()->enterButton))) << "hidden until the SDK login answers";
  ASSERT_TRUE(RunUntil([this] { return Module<LoginModule>()->GetModuleData().isLogined; }, 2.0));
  EXPECT_EQ(GameInstance::Instance().userId, "77_3") << "account and channel";
  Frames(1);
  ASSERT_TRUE(Tap(ObjectOf(Login()->enterButton)));
  EXPECT_EQ(enteredCount, 1);
  EXPECT_EQ(GameInstance::Instance().userId, "77_3") << "the SDK's user, not the device's";
  Run(0.5);
  EXPECT_EQ(sdk->GetRecord().userId, "77_3") << "the platform module told the SDK who plays";
  EXPECT_EQ(sdk->GetRecord().enterGameCount, 1);

  // A rewarded video pays once, however often the SDK repeats its reward message.
  const int64_t diamonds = DataMediator::GetNormalItemCount(GameDefine::diamondId);
  // What the battle screen's diamond button asks for, through the hook the start-up installed.
  ASSERT_TRUE(GameMode::GetPresenters().showRewardVideo);
  GameMode::GetPresenters().showRewardVideo(GameMode::DiamondRewardType, "", 0);
  Run(3.0);
  // How much a video pays is left open, a rise is enough. The new count then serves as the exact
  // mark that the repeated message must not move.
  const int64_t paid = DataMediator::GetNormalItemCount(GameDefine::diamondId);
  EXPECT_GT(paid, diamonds);
  PlatformMessageReceiver::instance.Get()->Dispatch("OnRewardArrived", "again");
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::diamondId), paid);
}

TEST_F(StartupFlowTest, AnUnusableAccountInTheLoginAnswerPlaysAsTheDeviceUser) {
  struct Case {
    const char* answer;
  };
  // The answers have no uid at all, a uid with nothing in it, path separators and parent steps, a
  // second equals sign, or characters outside ASCII. It matters because the user id becomes part
  // of the save's file name.
  const Case cases[] = {{"code=0&session=1"}, {"uid=&code=0"}, {"uid=../../saves/x"}, {"uid=a/b"},
                        {"uid=..\\..\\x"},    {"uid=1=2"},     {"uid=中文"}};
  UseSimulatedSdk();
  Launch();
  ASSERT_TRUE(LoginReady());
  // Lets the simulated SDK's own answer come in first, so that it cannot arrive later and
  // overwrite the ones given by hand.
  ASSERT_TRUE(RunUntil([this] { return Module<LoginModule>()->GetModuleData().isLogined; }, 2.0));
  LoginModule* login = Module<LoginModule>();
  for (const Case& c : cases) {
    // Without this the device user left by the previous case would satisfy the check even if the
    // answer were ignored.
    GameInstance::Instance().userId.clear();
    login->OnSdkLoginFinished(c.answer);
    EXPECT_EQ(GameInstance::Instance().userId, GameInstance::DeviceUser()) << c.answer;
    EXPECT_EQ(Login()->MessageId(), "Login_BadAccount") << c.answer;
  }
  Frames(1);
  ASSERT_TRUE(Tap(ObjectOf(Login()->enterButton)));
  EXPECT_EQ(enteredCount, 1);
  // Looks at the top level of the folder for names made from a bad account. The iterator itself
  // skips the dot and dot-dot entries, so a match on two dots is a real file.
  for (const auto& entry : std::filesystem::directory_iterator(Engine::Application::PersistentDataPath())) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find(".."), std::string::npos) << name;
    EXPECT_EQ(name.find("_3"), std::string::npos) << "no file of an empty account: " << name;
  }
}

TEST_F(StartupFlowTest, ReturnToLoginTearsPlayDownAndASecondEntryWorks) {
  UseSimulatedSdk();
  Launch();
  ASSERT_TRUE(LoginReady());
  ASSERT_TRUE(RunUntil([this] { return IsDrawn(ObjectOf(Login()->enterButton)); }, 2.0));
  ASSERT_TRUE(Tap(ObjectOf(Login()->enterButton)));
  ASSERT_EQ(enteredCount, 1);
  // A copy, because ReturnToLogin empties the original and the second entry is compared with it.
  const std::string user = GameInstance::Instance().userId;
  Run(1.0);

  // No frame is stepped before the checks below, so play has to be down and the new login screen
  // up when this call returns.
  DataMediator::ReturnToLogin();
  EXPECT_EQ(world->gameMode, nullptr) << "the game mode closed";
  EXPECT_TRUE(GameInstance::Instance().userId.empty());
  EXPECT_EQ(GameInstance::Instance().GetSaveDataTask(), nullptr);
  ASSERT_NE(Login(), nullptr) << "a new login screen";
  EXPECT_FALSE(Module<LoginModule>()->GetModuleData().gameStarted) << "the new pass loads again";
  EXPECT_FALSE(Module<LoginModule>()->GetModuleData().isLogined);

  ASSERT_TRUE(LoginReady());
  ASSERT_TRUE(RunUntil([this] { return IsDrawn(ObjectOf(Login()->enterButton)); }, 2.0));
  ASSERT_TRUE(Tap(ObjectOf(Login()->enterButton)));
  EXPECT_EQ(enteredCount, 2);
  EXPECT_EQ(GameInstance::Instance().userId, user);
  ASSERT_NE(world->gameMode, nullptr);
  Run(0.5);
  // A handler left from the first entry would answer the second one too and bring the count to 1 +
  // 2 = 3.
  EXPECT_EQ(sdk->GetRecord().enterGameCount, 2) << "one enter-game message per entry: no handler left over";
}

TEST_F(StartupFlowTest, AFailedSceneLoadReturnsToLoginWithItsMessageAndASecondEntryWorks) {
  const struct {
    const char* name;
    const char* removed; // the file of scene 1 that is gone from the content
  } cases[] = {{"map document", "SceneConfig/txt/Scene1.json"}, {"map object", "Prefab/Map/Scene1.json"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // The checks below expect 1 and then 2 within a case, so the counter starts again from zero.
    enteredCount = 0;
    // Works on a full copy of the resources: the file is deleted from the copy, and the rest is
    // still there for login and entry.
    const std::filesystem::path resources = persistent / "Resources";
    std::filesystem::copy(world_test::ResourcesRoot(), resources, std::filesystem::copy_options::recursive);
    // remove returns false when there was no such file, so a path that has changed fails here and
    // the test cannot pass with complete content.
    ASSERT_TRUE(std::filesystem::remove(resources / c.removed));
    Engine::Application::SetResourcesPath(resources);
    Launch();
    ASSERT_TRUE(LoginReady());
    ASSERT_TRUE(Tap(ObjectOf(Login()->enterButton)));
    ASSERT_EQ(enteredCount, 1);
    ASSERT_NE(world->gameMode, nullptr);
    Run(0.2); // the entry's loading screen is still up: the failure takes it down too

    Engine::Log::Capture log;
    // Play starts in scene 0, as the second entry shows, so the missing file of scene 1 is first
    // needed here and the entry before it succeeds.
    world->gameMode->ChangeScene(1);
    Frames(2);
    EXPECT_EQ(world->gameMode, nullptr) << "play ended";
    EXPECT_TRUE(GameInstance::Instance().userId.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Scene 1")) << "the log names the scene";
    ASSERT_NE(Login(), nullptr) << "the login screen is back";
    EXPECT_EQ(Login()->MessageId(), "Login_SceneLoadFailed");
    ASSERT_TRUE(LoginReady());
    // Loading the tables again must not wipe the reason for the return.
    EXPECT_EQ(Login()->MessageId(), "Login_SceneLoadFailed") << "still told once the tables are in again";
    EXPECT_TRUE(
        IsDrawn(Login()->messageText.Get() != nullptr ? &Login()->messageText.Get()->gameObject() : nullptr));

    ASSERT_TRUE(Tap(ObjectOf(Login()->enterButton)));
    // A successful entry may already have removed the login screen, so the failure text checks for
    // null before it asks for the message.
    EXPECT_EQ(enteredCount, 2) << (Login() ? Login()->MessageId() : "no login");
    ASSERT_NE(world->gameMode, nullptr) << "a second entry plays";
    EXPECT_EQ(world->gameMode->gameState->sceneId, 0);
    Run(1.0);
    EXPECT_NE(world->gameMode, nullptr) << "and goes on playing";
    EXPECT_EQ(Login(), nullptr);
  }
}

} // namespace
