#include "game/Hotfix/GameUi/SettingUi/Module/CloudSave.h"

#include "app/savehost/lib/Http.h"
#include "engine/loop/MainLoop.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SafeFile.h"
#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/GameData/GameEntityJson.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "tests/app/savehost/Support/RunningService.h"
#include "tests/game/Hotfix/GameUi/ModuleFixture.h"
#include "tests/game/Hotfix/GameUi/SettingUi/StandInService.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace std::chrono_literals;
using Outcome = CloudSave::Outcome;

namespace {

// The same id names the session, the local save file and the cloud record, and it is the userId a
// valid download answer carries.
const std::string CloudUser = "a0b1c2d3e4f5";

// A record with something in every sub-record.
GameEntity CloudProgress(int32_t level) {
  GameEntity entity;
  entity.gamePlayEntity.life = 350;
  entity.gamePlayEntity.magic = 120;
  entity.playerEntity.level = level;
  // The count varies with the level, 2512 for level 12 and 2503 for level 3, so two records differ
  // in the bag as well as in the player part.
  entity.bagEntity.itemEntityList.push_back(std::make_unique<ItemEntity>(17, 0, 0, 2500 + level));
  entity.upgradeEntity.upgradeLevel = 4;
  return entity;
}

class CloudSaveTest : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Engine::PlayerPrefs::Reload();
    GameInstance::Instance().userId = CloudUser;
    DataMediator::GetReturnSteps().showLoginView = [this] { ++loginScreens; };
    // Limits() hands out the shared settings themselves, so a copy is kept for TearDown to restore
    // after a test shortens the time-out.
    mSavedLimits = CloudSave::Limits();
  }
  void TearDown() override {
    CloudSave::Limits() = mSavedLimits;
    DataMediator::GetReturnSteps() = {};
    GameInstance::Instance().userId.clear();
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::Reload();
    // The base goes last: the preferences are deleted and reloaded while the temporary folder is
    // still the persistent path.
    ModuleFixture::TearDown();
  }

  // Makes the record the modules' state and writes it as the user's save file.
  void PlayAndSave(int32_t level) {
    GameData& gameData = GameData::Instance();
    gameData.SetEntity(CloudProgress(level));
    // Brings the modules in line with the new record. Otherwise a later SaveModuleData would write
    // their older state over it.
    gameData.LoadModuleData();
    ASSERT_TRUE(gameData.SaveEntity(CloudUser));
  }

  // Runs frames until the exchange's answer was handled.
  std::optional<Outcome>
  Exchange(const std::function<std::shared_ptr<Engine::WebRequest>(CloudSave::Done)>& start) {
    // Stays empty if the callback never runs, so an exchange that hits the deadline matches no
    // expected outcome.
    std::optional<Outcome> outcome;
    std::shared_ptr<Engine::WebRequest> request = start([&](Outcome o) { outcome = o; });
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
      // Waits up to 50 ms for the transfer instead of spinning; the frame that follows gives the
      // loop its chance to handle the answer.
      request->WaitForTransfer(50ms);
      loop.StepOneFrame();
    }
    return outcome;
  }
  std::optional<Outcome> Upload(const GameConfigData& config) {
    return Exchange(
        [&](CloudSave::Done done) { return CloudSave::Upload(config, CloudUser, std::move(done)); });
  }
  std::optional<Outcome> Download(const GameConfigData& config) {
    return Exchange(
        [&](CloudSave::Done done) { return CloudSave::Download(config, CloudUser, std::move(done)); });
  }

  static GameConfigData ConfigFor(const std::string& root) {
    GameConfigData config;
    config.rootApiUrl = root;
    config.cloudConfigUrl = root + "/config/cloud.json";
    config.packageUrl = "http://local.example/download/";
    return config;
  }
  // Two empty results compare equal, so a backup that is absent both before and after a download
  // counts as unchanged.
  static std::optional<std::string> FileBytes(const std::filesystem::path& file) {
    return Engine::SafeFile::Read(file);
  }

  Engine::MainLoop loop;
  int loginScreens = 0;
  Engine::WebRequest::Options mSavedLimits;
};

TEST_F(CloudSaveTest, UploadThenDownloadRoundTripsTheSavedGameThroughTheService) {
  SaveHostTest::RunningService service;
  const GameConfigData config = ConfigFor(service.Url());
  PlayAndSave(12);
  // Progress since the last save goes up too: the record is taken at the moment of the upload.
  DataMediator::UpdateAddItem(0, 777);
  // Builds the text the upload should send. The 777 just added lives in the bag module, so the
  // modules are saved into the record before it is turned into JSON.
  const std::string uploadedJson = [] {
    GameData::Instance().SaveModuleData();
    return GameEntityJson::ToJson(GameData::Instance().GetEntity());
  }();

  ASSERT_EQ(Upload(config), Outcome::Succeeded);
  EXPECT_EQ(tips, std::vector<std::string>{Localization::GetText("UploadSucceed")});
  const std::string secret = CloudSave::GetSecret(CloudUser);
  EXPECT_EQ(secret.size(), 64U) << "the issued secret is kept";
  EXPECT_EQ(service.Store().Read(CloudUser).save.gameEntity, uploadedJson);

  // The player goes on elsewhere; the download brings the uploaded game back.
  PlayAndSave(3);
  // Read after the second save and before the download, because these are the bytes that should
  // end up in the backup.
  const auto localFile = FileBytes(GameData::GetDataFilePath(CloudUser));
  tips.clear();
  ASSERT_EQ(Download(config), Outcome::Succeeded);
  EXPECT_EQ(tips, std::vector<std::string>{Localization::GetText("DownloadSucceed")});
  EXPECT_EQ(loginScreens, 1) << "back at the login screen";
  // A separate GameData reads the file back, so the check covers what is on disk and not what the
  // shared instance holds in memory.
  GameData written;
  written.LoadEntity(CloudUser);
  EXPECT_EQ(GameEntityJson::ToJson(written.GetEntity()), uploadedJson)
      << "the file holds the downloaded game";
  EXPECT_EQ(FileBytes(Engine::SafeFile::BackupPath(GameData::GetDataFilePath(CloudUser))), localFile)
      << "the replaced save stays as the backup";

  // Later uploads carry the secret and replace the record.
  GameInstance::Instance().userId = CloudUser;
  tips.clear();
  ASSERT_EQ(Upload(config), Outcome::Succeeded);
  EXPECT_EQ(CloudSave::GetSecret(CloudUser), secret);
  // Two uploads were accepted, hence version 2; the download between them does not count.
  EXPECT_EQ(service.Store().Read(CloudUser).save.version, 2);
}

TEST_F(CloudSaveTest, EveryBadDownloadAnswerLeavesTheSaveByteForByteAsItWas) {
  cloud_test::StandInService standIn;
  GameConfigData config = ConfigFor(standIn.Root());
  CloudSave::Limits().timeout = 1500ms; // long enough for a busy machine, short for a test
  // A record that would load if accepted. Where only the envelope around it is wrong, the refusal
  // must come from the envelope, and level 40 against the local 5 would make a wrongly accepted
  // record visible.
  const std::string goodRecord = GameEntityJson::ToJson(CloudProgress(40));
  auto json = [](httplib::Response& response, const std::string& body) {
    response.set_content(body, "application/json");
  };
  // The tip also decides the expected outcome: empty means Failed, while a text means Refused with
  // the service's own message shown.
  struct Case {
    const char* what;
    cloud_test::StandInService::Responder answer;
    bool stall;
    std::string tip; // empty: the localized "DownloadFailed"
  };
  const std::vector<Case> cases = {
      {"garbage", [&](auto&, auto& r) { json(r, "<html>hello</html>"); }, false, ""},
      {"empty body", [&](auto&, auto& r) { json(r, ""); }, false, ""},
      {"cut-off JSON",
       [&](auto&, auto& r) {
         // The JSON library sorts object keys, so the text opens with gameEntity and the cut at 60
         // characters falls inside the record's string.
         json(r,
              nlohmann::json{{"result", 0}, {"gameEntity", goodRecord}, {"userId", CloudUser}}.dump().substr(
                  0, 60));
       },
       false, ""},
      {"connection closed before the announced length",
       [&](auto&, httplib::Response& r) {
         // Announces 5000 bytes but sends 12, so the body is a valid beginning that never
         // completes.
         r.set_content_provider(5000, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
           sink.write("{\"result\":0,", 12);
           return false; // the connection drops
         });
       },
       false, ""},
      {"10 MB body",
       [&](auto&, auto& r) { json(r, "{\"pad\":\"" + std::string(10 * 1024 * 1024, 'x') + "\"}"); }, false,
       ""},
      {"HTTP 500", [&](auto&, httplib::Response& r) { r.status = 500; }, false, ""},
      {"result of the wrong kind",
       [&](auto&, auto& r) {
         // The result is the text "0" and not the number, so a lenient conversion would wrongly
         // accept the answer.
         json(r, nlohmann::json{{"result", "0"}, {"gameEntity", goodRecord}}.dump());
       },
       false, ""},
      {"record of the wrong kind",
       [&](auto&, auto& r) {
         // The record is nested as an object here, whereas a valid answer carries it as a string
         // of JSON.
         json(r, nlohmann::json{{"result", 0},
                                {"gameEntity", nlohmann::json::parse(goodRecord)},
                                {"userId", CloudUser}}
                     .dump());
       },
       false, ""},
      {"record that does not load",
       [&](auto&, auto& r) {
         // The envelope is valid and only the level inside the record has the wrong type. The
         // fault shows when the record itself is parsed, so that has to happen before the save
         // file is replaced.
         json(r, nlohmann::json{{"result", 0},
                                {"gameEntity", R"({"playerEntity":{"level":"high"}})"},
                                {"userId", CloudUser}}
                     .dump());
       },
       false, ""},
      {"no record",
       [&](auto&, auto& r) {
         json(r, nlohmann::json{{"result", 0}, {"userId", CloudUser}}.dump());
       },
       false, ""},
      {"another user's record",
       [&](auto&, auto& r) {
         // Everything but the userId is good, so only a comparison with the requested user can
         // reject this answer.
         json(r,
              nlohmann::json{{"result", 0}, {"gameEntity", goodRecord}, {"userId", "someone_else"}}.dump());
       },
       false, ""},
      {"refused by the service",
       [&](auto&, auto& r) {
         json(r, nlohmann::json{{"result", -1}, {"errorMsg", "x"}}.dump());
       },
       false, "x"},
      {"stalled socket", nullptr, true, ""},
  };
  PlayAndSave(5);
  const std::filesystem::path file = GameData::GetDataFilePath(CloudUser);
  // The baselines are taken once, before the loop, so a change made by one case would also show in
  // the cases after it.
  const auto before = FileBytes(file);
  const auto backupBefore = FileBytes(Engine::SafeFile::BackupPath(file));
  // A copy is needed; through a reference the check below would compare the record with itself.
  const GameEntity entityBefore = GameData::Instance().GetEntity();
  for (const Case& c : cases) {
    if (c.stall) {
      standIn.Stall();
    } else {
      standIn.Respond(c.answer);
    }
    tips.clear();
    const auto started = std::chrono::steady_clock::now();
    const std::optional<Outcome> outcome = Download(config);
    EXPECT_EQ(outcome, c.tip.empty() ? Outcome::Failed : Outcome::Refused) << c.what;
    EXPECT_EQ(tips, std::vector<std::string>{c.tip.empty() ? Localization::GetText("DownloadFailed") : c.tip})
        << c.what;
    EXPECT_EQ(FileBytes(file), before) << c.what;
    EXPECT_EQ(FileBytes(Engine::SafeFile::BackupPath(file)), backupBefore) << c.what;
    EXPECT_TRUE(GameData::Instance().GetEntity() == entityBefore) << c.what;
    EXPECT_EQ(loginScreens, 0) << c.what;
    EXPECT_EQ(GameInstance::Instance().userId, CloudUser) << c.what;
    if (c.stall) {
      // The time-out was set to 1.5 seconds above, and the bound of 5 leaves room for a slow
      // machine.
      EXPECT_LT(std::chrono::steady_clock::now() - started, 5s) << "the time-out ends a stalled answer";
    }
  }
  // Guards the checks above: with a missing text, an empty tip would have matched an empty
  // expectation.
  EXPECT_FALSE(Localization::GetText("DownloadFailed").empty());
}

TEST_F(CloudSaveTest, UploadAnswersShowTheirTipAndOnlyAnIssuedSecretIsKept) {
  cloud_test::StandInService standIn;
  const GameConfigData config = ConfigFor(standIn.Root());
  PlayAndSave(8);
  struct Case {
    const char* what;
    int status;
    std::string body;
    Outcome outcome;
    std::string tipId; // localized; or the literal service message when `serviceTip`
    bool serviceTip;
    std::string secretAfter;
  };
  const std::string issued(64, 'c');
  // The order matters, because the kept secret carries over from case to case. The first three
  // leave none, the fourth issues one, and the fifth brings none and must find the earlier one
  // still in place.
  const std::vector<Case> cases = {
      {"HTTP 500", 500, "", Outcome::Failed, "UploadFailed", false, ""},
      {"not JSON", 200, "oops", Outcome::Failed, "UploadFailed", false, ""},
      {"refused", 200, R"({"result":-5,"errorMsg":"不是你的存档"})", Outcome::Refused, "不是你的存档", true,
       ""},
      {"accepted with a secret", 200, R"({"result":0,"errorMsg":"","secret":")" + issued + "\"}",
       Outcome::Succeeded, "UploadSucceed", false, issued},
      {"accepted later", 200, R"({"result":0,"errorMsg":""})", Outcome::Succeeded, "UploadSucceed", false,
       issued},
  };
  std::string lastSecretSent;
  for (const Case& c : cases) {
    standIn.Respond([&](const httplib::Request& request, httplib::Response& response) {
      // Overwritten by each request, so after the loop it holds what the fifth upload sent. A
      // missing parameter reads as empty text, which would fail the final check.
      lastSecretSent = request.get_param_value("secret");
      response.status = c.status;
      response.set_content(c.body, "application/json");
    });
    tips.clear();
    EXPECT_EQ(Upload(config), c.outcome) << c.what;
    EXPECT_EQ(tips, std::vector<std::string>{c.serviceTip ? c.tipId : Localization::GetText(c.tipId)})
        << c.what;
    EXPECT_EQ(CloudSave::GetSecret(CloudUser), c.secretAfter) << c.what;
  }
  EXPECT_EQ(lastSecretSent, issued) << "the kept secret goes with the next upload";
}

TEST_F(CloudSaveTest, CloudConfigurationComesFromTheServiceOrNotAtAll) {
  SaveHostTest::RunningService service;
  // Two layers tell two things apart: the outer one is empty until the callback has run, the inner
  // one is empty when it ran without a configuration.
  std::optional<std::optional<CloudConfigData>> received;
  auto fetch = [&](const GameConfigData& config) {
    // Drops the previous answer, so the second fetch cannot pass on the result of the first.
    received.reset();
    auto request =
        CloudSave::FetchCloudConfig(config, [&](std::optional<CloudConfigData> data) { received = data; });
    while (!request->IsDone()) {
      request->WaitForTransfer(50ms);
      loop.StepOneFrame();
    }
  };
  fetch(ConfigFor(service.Url()));
  ASSERT_TRUE(received && *received);
  EXPECT_EQ((*received)->packageUrl, service.Url("/download/"));
  EXPECT_EQ((*received)->qrCodeUrl, service.Url("/web/qrcode.png"));

  GameConfigData missing = ConfigFor(service.Url());
  missing.cloudConfigUrl = service.Url("/no/such/document.json");
  fetch(missing);
  // Asserts that the callback ran at all; only then does the empty inner value mean that the fetch
  // failed.
  ASSERT_TRUE(received);
  EXPECT_FALSE(*received);
  EXPECT_TRUE(tips.empty()) << "a failed cloud configuration is not the player's business";
}

} // namespace
