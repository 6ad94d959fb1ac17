/*
 * Moves a user's saved game to the web service and back, and fetches the cloud configuration. Each
 * public call builds one request and returns it, while the answer goes through a completion
 * callback to FinishUpload, FinishDownload or the configuration parser. An upload answer may carry
 * a secret, which is stored per user and read again by GetSecret for later requests. Failed
 * uploads and downloads end in Fail, which logs the reason and shows a tip.
 */
#include "game/Hotfix/GameUi/SettingUi/Module/CloudSave.h"

#include "engine/core/Log.h"
#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GameData/GameEntityJson.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "game/Hotfix/Miscellaneous/PlayerPref/PlayerConfig.h"
#include "game/Hotfix/Protocol/GetGameDataResponse.h"
#include "game/Hotfix/Protocol/SetGameDataResponse.h"

#include <utility>

using Engine::Log;
using Engine::WebRequest;

// One function-local object serves every caller, and the reference is mutable: a change here
// reaches uploads, downloads and the configuration fetch, and also the share picture's time-out,
// because QRCodeView starts from a copy of it.
Engine::WebRequest::Options& CloudSave::Limits() {
  static WebRequest::Options limits{RequestTimeout, MaxAnswerBytes};
  return limits;
}

std::string CloudSave::GetSecret(const std::string& userId) {
  return PlayerConfig::Instance().GetString(PlayerConfig::UserKey(userId, SecretKey));
}

std::shared_ptr<WebRequest> CloudSave::Upload(const GameConfigData& config, const std::string& userId,
                                              Done done) {
  GameData& gameData = GameData::Instance();
  // Has to run before GetEntity is turned into JSON, or the upload would miss what the modules
  // have not yet stored in the record.
  gameData.SaveModuleData();
  Engine::WebForm form = {{"userId", userId}, {"gameEntity", GameEntityJson::ToJson(gameData.GetEntity())}};
  const std::string secret = GetSecret(userId);
  // Before the first upload there is no secret, so the field is left out entirely; Download sends
  // the field even when it is empty.
  if (!secret.empty()) {
    form.emplace_back("secret", secret);
  }
  return WebRequest::Post(
      config.GetApi(SetGameDataPath), form,
      [userId, done = std::move(done)](WebRequest& request) {
        const Outcome outcome = FinishUpload(request, userId);
        if (done) {
          done(outcome);
        }
      },
      Limits());
}

std::shared_ptr<WebRequest> CloudSave::Download(const GameConfigData& config, const std::string& userId,
                                                Done done) {
  const Engine::WebForm form = {{"userId", userId}, {"secret", GetSecret(userId)}};
  return WebRequest::Post(
      config.GetApi(GetGameDataPath), form,
      [userId, done = std::move(done)](WebRequest& request) {
        const Outcome outcome = FinishDownload(request, userId);
        if (done) {
          done(outcome);
        }
      },
      Limits());
}

std::shared_ptr<WebRequest>
CloudSave::FetchCloudConfig(const GameConfigData& config,
                            std::function<void(std::optional<CloudConfigData>)> received) {
  return WebRequest::Get(
      config.GetCloudConfigUrl(),
      [received = std::move(received)](WebRequest& request) {
        std::optional<CloudConfigData> data;
        std::string error;
        if (request.Succeeded()) {
          data = CloudConfigData::Parse(request.Text(), error);
        }
        // Reached both when the request failed and when its text did not parse; `error` is filled
        // only in the second case, hence the choice of message below.
        if (!data) {
          // The local configuration's addresses stay in use; the player is not told.
          Log::InfoF("Cloud configuration not taken from {}: {}", request.Url(),
                     request.Succeeded() ? error : request.Error());
        }
        // Called on success and failure alike and without a check, so unlike `done` it must hold a
        // function.
        received(std::move(data));
      },
      Limits());
}

CloudSave::Outcome CloudSave::Fail(const WebRequest& request, const std::string& why, const char* tipId) {
  Log::ErrorF("{}: {}", request.Url(), why);
  Game::ShowLocalizationText(tipId);
  return Outcome::Failed;
}

CloudSave::Outcome CloudSave::FinishUpload(const WebRequest& request, const std::string& userId) {
  if (!request.Succeeded()) {
    return Fail(request, request.Error(), "UploadFailed");
  }
  std::string error;
  const std::optional<SetGameDataResponse> response = SetGameDataResponse::Parse(request.Text(), error);
  if (!response) {
    return Fail(request, error, "UploadFailed");
  }
  // A result of -1 shows the service's own message and gives Refused; 0 or more goes on.
  if (response->result < 0) {
    Game::ShowTipMessage(response->errorMsg);
    return Outcome::Refused;
  }
  // An answer without a secret leaves the stored one in place. A new one is saved at once, since
  // later requests for this user depend on it.
  if (!response->secret.empty()) {
    PlayerConfig& config = PlayerConfig::Instance();
    config.SetString(PlayerConfig::UserKey(userId, SecretKey), response->secret);
    config.Save();
  }
  Game::ShowLocalizationText("UploadSucceed");
  return Outcome::Succeeded;
}

CloudSave::Outcome CloudSave::FinishDownload(const WebRequest& request, const std::string& userId) {
  if (!request.Succeeded()) {
    return Fail(request, request.Error(), "DownloadFailed");
  }
  std::string error;
  const std::optional<GetGameDataResponse> response = GetGameDataResponse::Parse(request.Text(), error);
  if (!response) {
    return Fail(request, error, "DownloadFailed");
  }
  // Checked before the user id, so a refusal shows the service's message rather than being
  // reported as a record of the wrong user.
  if (response->result < 0) {
    Game::ShowTipMessage(response->errorMsg);
    return Outcome::Refused;
  }
  if (response->userId != userId) {
    return Fail(request, "the record is of user \"" + response->userId + "\", not of \"" + userId + "\"",
                "DownloadFailed");
  }
  GameEntityJson::ReadResult record = GameEntityJson::FromJson(response->gameEntity);
  if (record.status != GameEntityJson::Status::Ok) {
    return Fail(request,
                record.status == GameEntityJson::Status::NoRecord
                    ? "the answer holds no saved game"
                    : "the saved game does not load: " + record.error,
                "DownloadFailed");
  }

  // The local progress is written once more, so the file the download replaces is the
  // newest one and stays as the backup.
  GameData& gameData = GameData::Instance();
  gameData.SaveModuleData();
  gameData.SaveEntity(userId);
  // A copy taken after SaveModuleData, so it holds the current progress; it goes back into
  // GameData if the downloaded record cannot be written, which keeps memory in step with the local
  // game.
  GameEntity local = gameData.GetEntity();
  gameData.SetEntity(std::move(record.entity));
  if (!gameData.SaveEntity(userId)) {
    gameData.SetEntity(std::move(local));
    return Fail(request, "the downloaded saved game could not be written", "DownloadFailed");
  }
  DataMediator::ReturnToLogin();
  Game::ShowLocalizationText("DownloadSucceed");
  return Outcome::Succeeded;
}
