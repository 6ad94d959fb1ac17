/*
 * Sends HTTP requests to a running save service and checks both its answers and what its store
 * holds afterwards. PostForm and PostRaw turn a reply into an Answer, from which ResultOf takes
 * the result code; the refusals the service itself decides are told by that code, as their HTTP
 * status stays 200. FirstUpload creates a user's record and returns the secret that later requests
 * for it must carry. The share picture is compared with a QR code built here, while the message
 * table and the command line are tested without a running service.
 */
#include "app/savehost/lib/SaveService.h"

#include "app/savehost/lib/Http.h"
#include "app/savehost/lib/ShareCode.h"
#include "app/savehost/lib/UserSecret.h"
#include "tests/app/savehost/Support/RunningService.h"

#include <gtest/gtest.h>
#include <png.h>
#include <qrencode.h>

#include <nlohmann/json.hpp>
#include <set>

using SaveHost::ServiceResult;
using SaveHostTest::RunningService;

namespace {

// The level differs from the one in LaterRecord, 7 against 8, so a comparison tells which of the
// two versions is stored.
const std::string SavedRecord = R"({"playerEntity":{"level":7},"bagEntity":{"itemEntityList":[]}})";
// Quotes, backslashes, Chinese and raw whitespace between members: the answer must carry the
// text back exactly.
const std::string LaterRecord = "{\"playerEntity\":{\"level\":8},\r\n\t\"note\":\"中文 \\\" \\\\ \\t\",\n"
                                "\"bagEntity\":{\"itemEntityList\":[]}}";

// The status stays 0 when no reply came. The body is a discarded JSON value when the reply was not
// JSON, because both helpers parse without exceptions.
struct Answer {
  int status = 0;
  nlohmann::json body;
};

// The client encodes the fields, so this helper sends well-formed forms only. A failed connection
// marks the test as failed but lets it go on with an empty Answer.
Answer PostForm(const RunningService& service, const std::string& path, const httplib::Params& form) {
  httplib::Client client("127.0.0.1", service.Port());
  const httplib::Result result = client.Post(path, form);
  if (!result) {
    ADD_FAILURE() << "no answer from " << path;
    return {};
  }
  return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
}

// Sends the body byte for byte under a content type of the caller's choice, which is how broken
// escapes, repeated fields and wrong types reach the service.
Answer PostRaw(const RunningService& service, const std::string& path, const std::string& body,
               const std::string& type = "application/x-www-form-urlencoded") {
  httplib::Client client("127.0.0.1", service.Port());
  const httplib::Result result = client.Post(path, body, type);
  if (!result) {
    ADD_FAILURE() << "no answer from " << path;
    return {};
  }
  return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
}

// 999 stands for an answer without a readable result, so a missing or garbled reply cannot pass
// for success, which is 0.
int ResultOf(const Answer& answer) {
  return answer.body.is_object() ? answer.body.value("result", 999) : 999;
}

// Uploads a first record for the user and returns the secret the service issued.
std::string FirstUpload(RunningService& service, const std::string& userId, const std::string& record) {
  const Answer answer =
      PostForm(service, SaveHost::SaveService::SetGameDataPath, {{"userId", userId}, {"gameEntity", record}});
  EXPECT_EQ(ResultOf(answer), 0) << answer.body.dump();
  // An answer that lacks a secret gives an empty string, which the caller's check of the length
  // then catches.
  return answer.body.value("secret", std::string());
}

TEST(SaveServiceTest, UploadThenDownloadGivesTheRecordBackAndKeepsThePreviousVersion) {
  RunningService service;
  const std::string secret = FirstUpload(service, "a1b2c3", SavedRecord);
  ASSERT_EQ(secret.size(), 64U);

  Answer down =
      PostForm(service, SaveHost::SaveService::GetGameDataPath, {{"userId", "a1b2c3"}, {"secret", secret}});
  EXPECT_EQ(down.status, 200);
  EXPECT_EQ(ResultOf(down), 0);
  // The default "?" makes a missing errorMsg fail here; with an empty default it would look like
  // the empty text a success must carry.
  EXPECT_EQ(down.body.value("errorMsg", std::string("?")), "");
  EXPECT_EQ(down.body.value("gameEntity", std::string()), SavedRecord);
  EXPECT_EQ(down.body.value("userId", std::string()), "a1b2c3") << "whose record it is";

  // The record now has an owner, so the upload has to bring the secret. Without it the same
  // request is refused, as the next test shows.
  const Answer again = PostForm(service, SaveHost::SaveService::SetGameDataPath,
                                {{"userId", "a1b2c3"}, {"gameEntity", LaterRecord}, {"secret", secret}});
  EXPECT_EQ(ResultOf(again), 0);
  EXPECT_FALSE(again.body.contains("secret")) << "a secret is issued once";
  down =
      PostForm(service, SaveHost::SaveService::GetGameDataPath, {{"userId", "a1b2c3"}, {"secret", secret}});
  EXPECT_EQ(down.body.value("gameEntity", std::string()), LaterRecord);

  // Read straight from the store. The first upload is version 1 and the second version 2, and the
  // replaced text must still be there under its old number.
  const SaveHost::StoreRead previous = service.Store().ReadPrevious("a1b2c3");
  ASSERT_EQ(previous.status, SaveHost::StoreRead::Status::Found);
  EXPECT_EQ(previous.save.gameEntity, SavedRecord);
  EXPECT_EQ(previous.save.version, 1);
  EXPECT_EQ(service.Store().Read("a1b2c3").save.version, 2);
  // Only the hash of the secret is stored.
  EXPECT_EQ(service.Store().Read("a1b2c3").save.secretHash, SaveHost::UserSecret::Hash(secret));
}

TEST(SaveServiceTest, RefusedRequestsLeaveTheStoredRecordAsItWas) {
  SaveHost::ServiceSettings settings;
  // Small enough for a short test record to exceed, yet large enough for LaterRecord, so the other
  // cases are not refused for their size.
  settings.maxRecordBytes = 2048;
  RunningService service(settings, "refusals");
  const std::string secret = FirstUpload(service, "owner_3", SavedRecord);
  // As long as an issued secret, so it is refused for its value; the "zz" case covers a secret of
  // the wrong shape.
  const std::string wrongSecret(64, 'a');
  // 3000 letters and 10 characters around them make 3010 bytes, over the limit of 2048 but valid
  // JSON, so only the size can be the reason for the refusal.
  const std::string bigRecord = R"({"pad":")" + std::string(3000, 'x') + R"("})";
  struct Case {
    const char* what;
    std::string path;
    std::string body;
    std::string type;
    ServiceResult expected;
  };
  const std::string upload = SaveHost::SaveService::SetGameDataPath;
  const std::string download = SaveHost::SaveService::GetGameDataPath;
  const std::string form = "application/x-www-form-urlencoded";
  // Encoded properly, so that each case that uses it has no other fault than the one it names.
  const std::string entity = "gameEntity=" + httplib::detail::encode_query_param(LaterRecord);
  // The escapes stand for single characters: ..%2Fowner_3 is ../owner_3, garbage%7B is garbage{,
  // a%20b holds a space, and %5B1%5D is [1], which parses but is an array and not an object. In
  // owner%3& the escape has one digit where two are needed.
  const std::vector<Case> cases = {
      {"not a form", upload, "{\"userId\":\"owner_3\"}", form, ServiceResult::BadForm},
      {"json body", upload, "userId=owner_3&" + entity, "application/json", ServiceResult::BadForm},
      {"unknown field", upload, "userId=owner_3&admin=1&" + entity, form, ServiceResult::BadForm},
      {"repeated field", upload, "userId=owner_3&userId=x&" + entity, form, ServiceResult::BadForm},
      {"broken escape", upload, "userId=owner%3&" + entity, form, ServiceResult::BadForm},
      {"no record field", upload, "userId=owner_3", form, ServiceResult::BadForm},
      {"empty id", upload, "userId=&" + entity, form, ServiceResult::BadUserId},
      {"id with a path", upload, "userId=..%2Fowner_3&" + entity, form, ServiceResult::BadUserId},
      {"id of dots", upload, "userId=..&" + entity, form, ServiceResult::BadUserId},
      {"record not json", upload, "userId=owner_3&gameEntity=garbage%7B", form, ServiceResult::BadRecord},
      {"record an array", upload, "userId=owner_3&gameEntity=%5B1%5D", form, ServiceResult::BadRecord},
      {"record over the limit", upload,
       "userId=owner_3&gameEntity=" + httplib::detail::encode_query_param(bigRecord), form,
       ServiceResult::RecordTooLarge},
      {"no secret for an owned record", upload, "userId=owner_3&" + entity, form,
       ServiceResult::SecretMismatch},
      {"another secret", upload, "userId=owner_3&secret=" + wrongSecret + "&" + entity, form,
       ServiceResult::SecretMismatch},
      {"a malformed secret", upload, "userId=owner_3&secret=zz&" + entity, form,
       ServiceResult::SecretMismatch},
      {"download without secret", download, "userId=owner_3", form, ServiceResult::SecretMismatch},
      {"download with another secret", download, "userId=owner_3&secret=" + wrongSecret, form,
       ServiceResult::SecretMismatch},
      {"download of nobody", download, "userId=nobody", form, ServiceResult::NoRecord},
      {"download with a bad id", download, "userId=a%20b", form, ServiceResult::BadUserId},
  };
  for (const Case& c : cases) {
    const Answer answer = PostRaw(service, c.path, c.body, c.type);
    EXPECT_EQ(answer.status, 200) << c.what;
    EXPECT_EQ(ResultOf(answer), static_cast<int>(c.expected)) << c.what << ": " << answer.body.dump();
    EXPECT_FALSE(answer.body.value("errorMsg", std::string()).empty()) << c.what;
    EXPECT_FALSE(answer.body.contains("gameEntity")) << c.what;
    // The store is read after every case rather than once at the end, so a failure names the
    // request that changed the record.
    const SaveHost::StoreRead stored = service.Store().Read("owner_3");
    EXPECT_EQ(stored.save.gameEntity, SavedRecord) << c.what;
    EXPECT_EQ(stored.save.version, 1) << c.what;
  }
  // A body far over the limit is cut off by the transport itself.
  httplib::Client client("127.0.0.1", service.Port());
  // 64 KiB is far beyond the 3010-byte case, which still reached the service and got
  // RecordTooLarge. Here only the HTTP status is checked, as the refusal comes before the
  // service's own answer.
  const auto huge = client.Post(upload, "userId=owner_3&gameEntity=" + std::string(64 * 1024, 'x'), form);
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->status, 413);
  // The owner still gets the record with the right secret.
  EXPECT_EQ(ResultOf(PostForm(service, download, {{"userId", "owner_3"}, {"secret", secret}})), 0);
  // Nothing but the database and its journal files was ever written.
  std::set<std::string> files;
  // A user id used as a file name would show up as an extra entry. The -wal and -shm files belong
  // to SQLite's write-ahead log and are there while the database is open.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(service.Folder())) {
    files.insert(entry.path().filename().string());
  }
  EXPECT_EQ(files, (std::set<std::string>{"saves.db", "saves.db-wal", "saves.db-shm"}));
}

TEST(SaveServiceTest, EveryAnswerTextIsInTheMessageTable) {
  const SaveHost::Messages& messages = SaveHost::Messages::BuiltIn();
  for (const char* id :
       {"BadForm", "BadUserId", "BadRecord", "RecordTooLarge", "SecretMismatch", "NoRecord", "StoreFailed"}) {
    EXPECT_TRUE(messages.Has(id)) << id;
    // A message equal to its own id would mean that no real text stands behind it.
    EXPECT_NE(messages.Get(id), id);
  }
}

// Decodes a grey PNG into rows of bytes.
std::vector<std::vector<unsigned char>> DecodeGreyPng(const std::string& bytes) {
  // libpng's simplified interface wants a zeroed struct with the version set before the first
  // call. Any failure returns no rows, which the caller's check of the size then reports.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    return {};
  }
  // Set between the two read calls, this makes libpng deliver one grey byte per pixel whatever the
  // file stores, so a row is exactly `width` bytes.
  image.format = PNG_FORMAT_GRAY;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
    return {};
  }
  std::vector<std::vector<unsigned char>> rows(image.height);
  for (png_uint_32 y = 0; y < image.height; ++y) {
    // Cuts the flat buffer into rows: at width 10, row 2 takes the bytes 20 to 29.
    rows[y].assign(pixels.begin() + y * image.width, pixels.begin() + (y + 1) * image.width);
  }
  return rows;
}

TEST(SaveServiceTest, CloudConfigurationNamesTheSharePictureWhichIsTheQrCodeOfTheDownloadPage) {
  SaveHost::ServiceSettings settings;
  // The address holds '?' and '=', which must come through the JSON document and the QR code
  // unchanged.
  settings.packageUrl = "https://example.org/tarn/download?from=share";
  RunningService service(settings, "share");
  httplib::Client client("127.0.0.1", service.Port());
  const auto config = client.Get(SaveHost::SaveService::CloudConfigPath);
  ASSERT_TRUE(config);
  const nlohmann::json document = nlohmann::json::parse(config->body);
  EXPECT_EQ(document.at("packageUrl"), settings.packageUrl);
  EXPECT_EQ(document.at("qrCodeUrl"), service.Url(SaveHost::SaveService::ShareCodePath));

  const auto picture = client.Get(SaveHost::SaveService::ShareCodePath);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
  const auto rows = DecodeGreyPng(picture->body);
  // Version 0 picks the smallest size that fits. Level and mode must agree with those the service
  // uses, or the size and the pattern of the modules would differ although the address is the
  // same.
  QRcode* code = QRcode_encodeString(settings.packageUrl.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
  ASSERT_NE(code, nullptr);
  const int moduleSize = 8;
  const int quiet = 4;
  // The quiet zone counts on both sides: a code 33 modules wide gives (33 + 8) * 8 = 328 pixel
  // rows. The check must come first, as the loop below indexes `rows` directly.
  ASSERT_EQ(rows.size(), static_cast<size_t>((code->width + 2 * quiet) * moduleSize));
  // Every module's centre pixel is dark exactly where the code has a dark module; the
  // quiet zone is white.
  for (int y = -quiet; y < code->width + quiet; ++y) {
    for (int x = -quiet; x < code->width + quiet; ++x) {
      // Coordinates below 0 or from `width` on lie in the quiet zone. `inside` is tested before
      // the lookup, so they never index code->data.
      const bool inside = x >= 0 && y >= 0 && x < code->width && y < code->width;
      // The lowest bit of a module's byte is its colour; libqrencode keeps other information in
      // the higher bits.
      const bool dark = inside && (code->data[y * code->width + x] & 1U) != 0;
      // Shifts by the quiet zone and aims at the middle of the module: y = -4 gives pixel 4, y = 0
      // gives pixel 36.
      const size_t py = static_cast<size_t>((y + quiet) * moduleSize + moduleSize / 2);
      const size_t px = static_cast<size_t>((x + quiet) * moduleSize + moduleSize / 2);
      ASSERT_EQ(rows[py][px], dark ? 0 : 255) << "module " << x << "," << y;
    }
  }
  QRcode_free(code);
}

TEST(SaveServiceTest, CommandLineSettings) {
  struct Case {
    std::vector<std::string> arguments;
    bool valid;
  };
  // 70000 is above the highest port, 65535. "80a" must be refused as a whole and not read as 80, a
  // last "--port" lacks its value, and "--listen" is no known option.
  const std::vector<Case> cases = {
      {{}, true},
      {{"--address", "0.0.0.0", "--port", "9000", "--database", "/tmp/x.db"}, true},
      {{"--port", "70000"}, false},
      {{"--port", "80a"}, false},
      {{"--port"}, false},
      {{"--max-record-bytes", "12"}, false},
      {{"--listen", "x"}, false},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto settings = SaveHost::ServiceSettings::FromCommandLine(c.arguments, error);
    EXPECT_EQ(settings.has_value(), c.valid) << (c.arguments.empty() ? "" : c.arguments[0]);
    // Settings and error text exclude each other: a refused line must say why, and an accepted one
    // must leave the text empty.
    EXPECT_EQ(error.empty(), c.valid);
  }
  std::string error;
  const auto defaults = SaveHost::ServiceSettings::FromCommandLine({}, error);
  // The loopback address: without an --address option the service can be reached from its own
  // machine only.
  EXPECT_EQ(defaults->address, "127.0.0.1");
  const auto chosen =
      SaveHost::ServiceSettings::FromCommandLine({"--port", "9000", "--database", "a.db"}, error);
  EXPECT_EQ(chosen->port, 9000);
  EXPECT_EQ(chosen->database, "a.db");
}

} // namespace
