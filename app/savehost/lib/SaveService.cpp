/*
 * Serves saved games over HTTP: upload and download as form posts, plus a small configuration
 * document and a QR picture. The constructor sets up the server and its routes, Bind takes the
 * port and builds the two fixed answers, and Listen then serves until Stop. Upload and Download
 * check the form, the user id and the record before they touch the store, and the store sees only
 * a hash of the secret. Each of their outcomes leaves through Answer as a result number with a
 * message.
 */
#include "app/savehost/lib/SaveService.h"

#include "app/savehost/lib/Http.h"
#include "app/savehost/lib/RequestForm.h"
#include "app/savehost/lib/ShareCode.h"
#include "app/savehost/lib/UserSecret.h"

#include <fmt/format.h>
#include <simdjson.h>

#include <cstdio>
#include <nlohmann/json.hpp>

namespace SaveHost {

namespace {

constexpr size_t FormOverheadBytes = 4096; // the other fields and their names
constexpr int EncodingExpansion = 3;       // a byte may travel as %XX
constexpr size_t KeepAliveRequests = 1000; // requests on one connection before it is closed
constexpr const char* FormType = "application/x-www-form-urlencoded";

void LogRefusal(const char* path, const std::string& userId, const char* why) {
  // The user id is the game's own; the secret never goes to the log.
  std::fprintf(stderr, "savehost: %s refused for \"%s\": %s\n", path, userId.c_str(), why);
}

// Matches only the start, so a type followed by "; charset=UTF-8" passes too. The comparison is
// case-sensitive.
bool IsFormRequest(const httplib::Request& request) {
  const std::string type = request.get_header_value("Content-Type");
  return type.rfind(FormType, 0) == 0;
}

// Appends the text as a JSON string. The texts are UTF-8 already (records are checked on
// upload, ids and messages are the service's own), so only quotes, backslashes and control
// characters need escapes; runs without them are copied whole, which keeps a 20 KB record's
// answer cheap.
void AppendJsonText(std::string& out, std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  out.reserve(out.size() + text.size() + 2);
  out.push_back('"');
  // Start of the text not copied yet; it moves past each escaped character.
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Unsigned, because UTF-8 bytes from 0x80 up could be negative as plain char and would then
    // look like control characters.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') {
      continue;
    }
    out.append(text.substr(run, i - run));
    out.push_back('\\');
    if (c == '"' || c == '\\') {
      out.push_back(static_cast<char>(c));
    } else if (c == '\n') {
      out.push_back('n');
    } else {
      out.append("u00");
      out.push_back(Hex[c >> 4U]);
      out.push_back(Hex[c & 15U]);
    }
    run = i + 1;
  }
  out.append(text.substr(run));
  out.push_back('"');
}

std::string ReadBody(const httplib::ContentReader& reader) {
  std::string body;
  reader([&body](const char* data, size_t length) {
    body.append(data, length);
    return true; // the server's payload limit bounds the whole body
  });
  return body;
}

// Checks the whole text (UTF-8 included) in a few microseconds per kilobyte.
bool IsSavedGameObject(const std::string& text) {
  // One parser per thread, since a simdjson parser can't be shared between threads at work;
  // keeping it reuses its buffers. The root points into the parser and is valid only until the
  // next parse, so it must not leave this function.
  thread_local simdjson::dom::parser parser;
  simdjson::dom::element root;
  return parser.parse(text).get(root) == simdjson::SUCCESS && root.is_object();
}

} // namespace

SaveService::SaveService(SaveStore& store, ServiceSettings settings)
    : mStore(store), mSettings(std::move(settings)), mMessages(Messages::BuiltIn()),
      mServer(std::make_unique<httplib::Server>()) {
  const int threads = mSettings.threads;
  // The server owns the queue this returns and deletes it, hence the plain new.
  mServer->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  // Bounds the encoded body, for the case that every byte of the record is escaped: a limit of
  // 100000 bytes allows 304096. Upload checks the decoded record against the exact limit.
  mServer->set_payload_max_length(mSettings.maxRecordBytes * EncodingExpansion + FormOverheadBytes);
  mServer->set_keep_alive_timeout(mSettings.keepAliveSeconds);
  mServer->set_keep_alive_max_count(KeepAliveRequests);
  mServer->set_tcp_nodelay(true); // an answer goes out in two writes; no waiting for the peer's ack
  // The bodies are read through a content reader: the library's own form reading stops at
  // 8 KB, well under a saved game.
  mServer->Post(SetGameDataPath, [this](const httplib::Request& request, httplib::Response& response,
                                        const httplib::ContentReader& reader) {
    Upload(request, ReadBody(reader), response);
  });
  mServer->Post(GetGameDataPath, [this](const httplib::Request& request, httplib::Response& response,
                                        const httplib::ContentReader& reader) {
    Download(request, ReadBody(reader), response);
  });
  mServer->Get(CloudConfigPath, [this](const httplib::Request&, httplib::Response& response) {
    response.set_content(mCloudConfig, "application/json; charset=utf-8");
  });
  mServer->Get(ShareCodePath, [this](const httplib::Request&, httplib::Response& response) {
    // Empty when Bind could not make the picture.
    if (mShareCodePng.empty()) {
      response.status = 404;
      return;
    }
    response.set_content(mShareCodePng, "image/png");
  });
}

SaveService::~SaveService() {
  Stop();
}

std::string SaveService::BaseUrl() const {
  return fmt::format("http://{}:{}", mSettings.address, mBoundPort);
}

// Must come before Listen. Port 0 takes any free port, and the default addresses below need the
// real number, so they can't be built in the constructor. Returns the port, or -1 when binding
// fails.
int SaveService::Bind() {
  if (mSettings.port == 0) {
    mBoundPort = mServer->bind_to_any_port(mSettings.address.c_str());
  } else {
    mBoundPort = mServer->bind_to_port(mSettings.address.c_str(), mSettings.port) ? mSettings.port : -1;
  }
  if (mBoundPort < 0) {
    return -1;
  }
  const std::string packageUrl =
      mSettings.packageUrl.empty() ? BaseUrl() + "/download/" : mSettings.packageUrl;
  const std::string qrCodeUrl = mSettings.qrCodeUrl.empty() ? BaseUrl() + ShareCodePath : mSettings.qrCodeUrl;
  // Written here, before Listen, and only read by the request handlers afterwards, which therefore
  // take no lock.
  mCloudConfig = nlohmann::json{{"packageUrl", packageUrl}, {"qrCodeUrl", qrCodeUrl}}.dump();
  // The picture carries the package address, not its own. Failing to make it isn't fatal: the
  // service runs on and the picture's path answers 404.
  mShareCodePng = MakeShareCodePng(packageUrl).value_or(std::string());
  if (mShareCodePng.empty()) {
    std::fprintf(stderr, "savehost: the download address is too long for a QR code; no share picture\n");
  }
  return mBoundPort;
}

bool SaveService::Listen() {
  // Blocks while the server runs; after a failed Bind it returns false at once.
  return mBoundPort >= 0 && mServer->listen_after_bind();
}

void SaveService::Stop() {
  // Does nothing when the server isn't running, so the destructor can call it after an explicit
  // Stop.
  if (mServer->is_running()) {
    mServer->stop();
  }
}

bool SaveService::IsRunning() const {
  return mServer->is_running();
}

// Builds the JSON by hand: result, errorMsg, then the members in their order, all as strings. An
// empty messageId gives an empty errorMsg. No HTTP status is set here, so clients must read the
// result number to tell a refusal from success.
void SaveService::Answer(httplib::Response& response, ServiceResult result, const std::string& messageId,
                         const std::vector<std::pair<std::string, std::string>>& members) const {
  std::string body = "{\"result\":" + std::to_string(static_cast<int>(result)) + ",\"errorMsg\":";
  AppendJsonText(body, messageId.empty() ? std::string() : mMessages.Get(messageId));
  for (const auto& [name, value] : members) {
    body.push_back(',');
    AppendJsonText(body, name);
    body.push_back(':');
    AppendJsonText(body, value);
  }
  body.push_back('}');
  response.set_content(body, "application/json; charset=utf-8");
}

// The checks go from cheap to costly: form, user id, size, then the JSON parse. After them an
// empty secret means a first upload, and any other secret means replacing a record.
void SaveService::Upload(const httplib::Request& request, const std::string& body,
                         httplib::Response& response) {
  const auto form = ParseRequestForm(body, {"userId", "gameEntity", "secret"});
  // A form without gameEntity is refused here, while a missing userId becomes an empty one and is
  // refused below as BadUserId. The test of form must stay ahead of its use.
  if (!IsFormRequest(request) || !form || !form->contains("gameEntity")) {
    LogRefusal(SetGameDataPath, "", "the body is not the form");
    Answer(response, ServiceResult::BadForm, "BadForm");
    return;
  }
  const std::string userId = form->contains("userId") ? form->at("userId") : std::string();
  // Refers into form, which lives until the method returns, so a large record isn't copied.
  const std::string& gameEntity = form->at("gameEntity");
  const std::string secret = form->contains("secret") ? form->at("secret") : std::string();
  if (!IsUserIdForm(userId)) {
    LogRefusal(SetGameDataPath, userId, "not a user id");
    Answer(response, ServiceResult::BadUserId, "BadUserId");
    return;
  }
  if (gameEntity.size() > mSettings.maxRecordBytes) {
    LogRefusal(SetGameDataPath, userId, "the record is over the size limit");
    Answer(response, ServiceResult::RecordTooLarge, "RecordTooLarge");
    return;
  }
  if (!IsSavedGameObject(gameEntity)) {
    LogRefusal(SetGameDataPath, userId, "the record is not a JSON object");
    Answer(response, ServiceResult::BadRecord, "BadRecord");
    return;
  }

  if (secret.empty()) {
    // The first upload: the record is the user's from now on, under a new secret.
    const std::string issued = UserSecret::Issue();
    const StoreWrite written = mStore.Create(userId, UserSecret::Hash(issued), gameEntity);
    if (written == StoreWrite::Written) {
      Answer(response, ServiceResult::Ok, "", {{"secret", issued}});
    } else if (written == StoreWrite::Exists) {
      // Also the outcome for the loser when two first uploads of one user race.
      LogRefusal(SetGameDataPath, userId, "the record exists and no secret came");
      Answer(response, ServiceResult::SecretMismatch, "SecretMismatch");
    } else {
      LogRefusal(SetGameDataPath, userId, "the store failed");
      Answer(response, ServiceResult::StoreFailed, "StoreFailed");
    }
    return;
  }
  // A malformed secret gets the same answer as a wrong one, without a call to the store.
  if (!UserSecret::IsWellFormed(secret)) {
    LogRefusal(SetGameDataPath, userId, "the secret does not match");
    Answer(response, ServiceResult::SecretMismatch, "SecretMismatch");
    return;
  }
  const std::string hash = UserSecret::Hash(secret);
  StoreWrite written = mStore.Replace(userId, hash, gameEntity);
  if (written == StoreWrite::Missing) {
    // A secret this service issued once, for a record that is gone (a store started
    // anew): the record is made again under the same secret.
    written = mStore.Create(userId, hash, gameEntity);
    // Another request made the record between the two calls, so Replace runs once more and the
    // secret stored by that request decides.
    if (written == StoreWrite::Exists) {
      written = mStore.Replace(userId, hash, gameEntity);
    }
  }
  if (written == StoreWrite::Written) {
    // No secret is sent back, as the client already has it.
    Answer(response, ServiceResult::Ok, "");
  } else if (written == StoreWrite::SecretMismatch || written == StoreWrite::Missing) {
    // Missing can still arrive here if the record vanished again before the second Replace; it is
    // answered as a mismatch instead of trying without end.
    LogRefusal(SetGameDataPath, userId, "the secret does not match");
    Answer(response, ServiceResult::SecretMismatch, "SecretMismatch");
  } else {
    LogRefusal(SetGameDataPath, userId, "the store failed");
    Answer(response, ServiceResult::StoreFailed, "StoreFailed");
  }
}

void SaveService::Download(const httplib::Request& request, const std::string& body,
                           httplib::Response& response) {
  // gameEntity isn't allowed here, so an upload body sent to this path is refused as BadForm.
  const auto form = ParseRequestForm(body, {"userId", "secret"});
  if (!IsFormRequest(request) || !form) {
    LogRefusal(GetGameDataPath, "", "the body is not the form");
    Answer(response, ServiceResult::BadForm, "BadForm");
    return;
  }
  const std::string userId = form->contains("userId") ? form->at("userId") : std::string();
  const std::string secret = form->contains("secret") ? form->at("secret") : std::string();
  if (!IsUserIdForm(userId)) {
    LogRefusal(GetGameDataPath, userId, "not a user id");
    Answer(response, ServiceResult::BadUserId, "BadUserId");
    return;
  }
  // The record is read before the secret is checked, because the hash to compare with is stored
  // beside it.
  const StoreRead read = mStore.Read(userId);
  if (read.status == StoreRead::Status::Failed) {
    std::fprintf(stderr, "savehost: reading \"%s\" failed: %s\n", userId.c_str(), read.error.c_str());
    Answer(response, ServiceResult::StoreFailed, "StoreFailed");
    return;
  }
  // Answered before the secret is looked at, as there is no hash to compare with, and not logged
  // as a refusal.
  if (read.status == StoreRead::Status::Missing) {
    Answer(response, ServiceResult::NoRecord, "NoRecord");
    return;
  }
  // Nothing of the record enters an answer until the hash of the sent secret equals the stored
  // one.
  if (!UserSecret::IsWellFormed(secret) || UserSecret::Hash(secret) != read.save.secretHash) {
    LogRefusal(GetGameDataPath, userId, "the secret does not match");
    Answer(response, ServiceResult::SecretMismatch, "SecretMismatch");
    return;
  }
  Answer(response, ServiceResult::Ok, "", {{"gameEntity", read.save.gameEntity}, {"userId", userId}});
}

} // namespace SaveHost
