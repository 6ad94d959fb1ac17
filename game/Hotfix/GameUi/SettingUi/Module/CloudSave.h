#pragma once

#include "engine/net/WebRequest.h"
#include "game/Hotfix/Core/CloudConfigData.h"
#include "game/Hotfix/Core/GameConfigData.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The cloud save: the saved game up to the game's web service and back, and the cloud
// configuration. Each exchange is one web request whose answer is handled on the main
// thread when it arrives; the caller may drop the request, or abort it to abandon the
// answer (the settings screen does when it closes).
//
// Progress is never lost to a bad answer: a download replaces the local save only once
// the answer is whole (under the size limit, in time), parses as the answer record, is the
// current user's and holds a saved-game record that loads. Before it is written the local
// progress is saved once more, so the file it replaces stays as the backup
// ("{0}.data.bak"). Anything less leaves the save file byte for byte as it was and shows
// the "DownloadFailed" tip.
//
// The service guards each record with a secret it issues at the user's first upload; the
// game keeps it in the preferences ("<userId>_CloudSecret") and sends it with every request.
class CloudSave {
public:
  static constexpr std::chrono::milliseconds RequestTimeout{15000}; // a stalled service gives up after this
  static constexpr size_t MaxAnswerBytes = 2 * 1024 * 1024;         // a late game is about 30 KB
  static constexpr const char* SetGameDataPath = "/user/setGameData";
  static constexpr const char* GetGameDataPath = "/user/getGameData";
  static constexpr const char* SecretKey = "CloudSecret";

  enum class Outcome {
    Succeeded, // uploaded; or downloaded, written and back at the login screen
    Refused,   // the service answered with a result below 0; its message was shown
    Failed,    // no usable answer; the failure tip was shown and nothing changed
  };
  using Done = std::function<void(Outcome)>;

  // Stores every module's state into the record and sends it.
  static std::shared_ptr<Engine::WebRequest> Upload(const GameConfigData& config, const std::string& userId,
                                                    Done done = {});
  // Asks for the user's record; see above for when it replaces the local one.
  static std::shared_ptr<Engine::WebRequest> Download(const GameConfigData& config, const std::string& userId,
                                                      Done done = {});
  // GET of the cloud configuration; `received` gets the document, or nothing on any failure.
  static std::shared_ptr<Engine::WebRequest>
  FetchCloudConfig(const GameConfigData& config,
                   std::function<void(std::optional<CloudConfigData>)> received);

  // The secret the service issued to the user on this device, or empty text.
  static std::string GetSecret(const std::string& userId);

  // The time-out and size limit of every exchange (RequestTimeout, MaxAnswerBytes unless changed).
  static Engine::WebRequest::Options& Limits();

private:
  static Outcome FinishUpload(const Engine::WebRequest& request, const std::string& userId);
  static Outcome FinishDownload(const Engine::WebRequest& request, const std::string& userId);
  // Logs why the answer is not usable and shows `tipId`.
  static Outcome Fail(const Engine::WebRequest& request, const std::string& why, const char* tipId);
};
