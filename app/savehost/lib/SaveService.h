#pragma once

#include "app/savehost/lib/Messages.h"
#include "app/savehost/lib/SaveStore.h"
#include "app/savehost/lib/ServiceSettings.h"

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace SaveHost {

// The "result" codes of the service's answers; below 0 the game shows "errorMsg".
enum class ServiceResult : int {
  Ok = 0,
  BadForm = -1,        // the body is not the endpoint's form
  BadUserId = -2,      // empty, or not an id the game's logins make
  BadRecord = -3,      // "gameEntity" is not a saved-game JSON object
  RecordTooLarge = -4, // "gameEntity" is over the size limit
  SecretMismatch = -5, // the record belongs to another secret (or none was sent for it)
  NoRecord = -6,       // nothing uploaded for this user yet
  StoreFailed = -7,    // the store could not read or commit; nothing changed
};

// The cloud-save web service:
//   POST /user/setGameData  form userId, gameEntity[, secret] -> {"result","errorMsg"[,"secret"]}
//   POST /user/getGameData  form userId, secret               ->
//   {"result","errorMsg"[,"gameEntity","userId"]} GET  /config/cloud.json  the cloud configuration
//   {"packageUrl","qrCodeUrl"} GET  /web/qrcode.png     the share picture: a QR code of the download page
// The first upload of a user issues the user's secret in the answer's "secret"; every later
// upload and every download must send it back, and a wrong one is refused.
class SaveService {
public:
  SaveService(SaveStore& store, ServiceSettings settings);
  ~SaveService();
  SaveService(const SaveService&) = delete;
  SaveService& operator=(const SaveService&) = delete;

  // Binds the settings' address and port; the bound port (the free one chosen for port 0),
  // or -1 when it cannot bind.
  int Bind();
  // Serves until Stop; false when it could not.
  bool Listen();
  void Stop();
  bool IsRunning() const;

  static constexpr const char* SetGameDataPath = "/user/setGameData";
  static constexpr const char* GetGameDataPath = "/user/getGameData";
  static constexpr const char* CloudConfigPath = "/config/cloud.json";
  static constexpr const char* ShareCodePath = "/web/qrcode.png";

private:
  void Upload(const httplib::Request& request, const std::string& body, httplib::Response& response);
  void Download(const httplib::Request& request, const std::string& body, httplib::Response& response);
  void Answer(httplib::Response& response, ServiceResult result, const std::string& messageId,
              const std::vector<std::pair<std::string, std::string>>& members = {}) const;
  std::string BaseUrl() const;

  SaveStore& mStore;
  ServiceSettings mSettings;
  const Messages& mMessages;
  std::unique_ptr<httplib::Server> mServer;
  int mBoundPort = -1;
  std::string mCloudConfig;  // the cloud configuration document, made at Bind
  std::string mShareCodePng; // the share picture, made at Bind
};

} // namespace SaveHost
