/*
 * Checks how the local GameConfigData and the CloudConfigData laid over it are parsed from JSON
 * text and turned into addresses. Parse returns an empty optional and fills the error when the
 * text is not one JSON object, while a local member of the wrong kind keeps its default and is
 * named in a warning. The local address getters join the web or API root with a page name or path,
 * and a non-empty cloud value takes the place of the local one.
 */
#include "game/Hotfix/Core/GameConfigData.h"

#include "engine/core/Log.h"
#include "game/Hotfix/Core/CloudConfigData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A failed parse is recorded and default data returned, so the caller goes on and its later checks
// may fail too; the first message is the one that gives the cause.
GameConfigData ParseOrFail(const std::string& text) {
  std::string error;
  std::optional<GameConfigData> data = GameConfigData::Parse(text, error);
  EXPECT_TRUE(data.has_value()) << error;
  return data.value_or(GameConfigData{});
}

TEST(GameConfigData, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  // The second text also checks that an unknown member is skipped with all its nested values and
  // that null leaves the default.
  for (const char* text : {"{}", R"({"somethingElse": [1, 2, {"x": 3}], "useSdk": null})"}) {
    const GameConfigData data = ParseOrFail(text);
    EXPECT_EQ(data.channelId, 0) << text;
    EXPECT_EQ(data.assetSource, 0) << text;
    EXPECT_FALSE(data.useSdk) << text;
    for (const std::string* field :
         {&data.rootApiUrl, &data.cloudConfigUrl, &data.packageUrl, &data.rootWebUrl, &data.qrCode,
          &data.notice, &data.ageNotice, &data.agreement, &data.privacy, &data.thirdList,
          &data.childrenProtect}) {
      EXPECT_TRUE(field->empty()) << text;
    }
  }
}

TEST(GameConfigData, EveryMemberIsReadByItsName) {
  const GameConfigData data = ParseOrFail(R"({
    "channelId": 12, "assetSource": 1, "useSdk": true,
    "rootApiUrl": "https://api.example/", "cloudConfigUrl": "https://cfg.example/c.json",
    "packageUrl": "https://dl.example/", "rootWebUrl": "https://web.example/",
    "qrCode": "qr.png", "notice": "notice.txt", "ageNotice": "age.txt", "agreement": "agreement.html",
    "privacy": "privacy.html", "thirdList": "third.html", "childrenProtect": "children.html"})");
  EXPECT_EQ(data.channelId, 12);
  EXPECT_EQ(data.assetSource, 1);
  EXPECT_TRUE(data.useSdk);
  EXPECT_EQ(data.GetCloudConfigUrl(), "https://cfg.example/c.json");
  EXPECT_EQ(data.GetPackageUrl(), "https://dl.example/");
  EXPECT_EQ(data.thirdList, "third.html");
}

TEST(GameConfigData, OnlyAssetSourceOneSwitchesToAssetBundles) {
  // Unknown numbers fall back to the packaged resources, both above and below the two known
  // values.
  const std::vector<std::pair<const char*, AssetSource>> cases = {
      {"{}", AssetSource::package},
      {R"({"assetSource": 0})", AssetSource::package},
      {R"({"assetSource": 1})", AssetSource::assetBundle},
      {R"({"assetSource": 2})", AssetSource::package},
      {R"({"assetSource": -1})", AssetSource::package},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(ParseOrFail(text).GetAssetSource(), expected) << text;
  }
}

TEST(GameConfigData, AddressesAreThePartsJoinedWithNothingBetween) {
  GameConfigData data;
  // The API root has no closing slash and the web root has one: the slash comes from the path in
  // one case and from the root in the other, and a slash in both would be doubled.
  data.rootApiUrl = "https://api.example";
  data.rootWebUrl = "https://web.example/pages/";
  data.qrCode = "qr.png";
  data.notice = "notice.txt";
  data.ageNotice = "age.txt";
  data.agreement = "agreement.html";
  data.privacy = "privacy.html";
  data.thirdList = "third.html";
  data.childrenProtect = "children.html";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {data.GetApi("/user/getGameData"), "https://api.example/user/getGameData"},
      {data.GetApi("/user/setGameData"), "https://api.example/user/setGameData"},
      {data.GetQRCodeUrl(), "https://web.example/pages/qr.png"},
      {data.GetNoticeUrl(), "https://web.example/pages/notice.txt"},
      {data.GetAgeNoticeUrl(), "https://web.example/pages/age.txt"},
      {data.GetAgreementUrl(), "https://web.example/pages/agreement.html"},
      {data.GetPrivacyUrl(), "https://web.example/pages/privacy.html"},
      {data.GetThirdListUrl(), "https://web.example/pages/third.html"},
      {data.GetChildrenProtectUrl(), "https://web.example/pages/children.html"},
  };
  for (const auto& [actual, expected] : cases) {
    EXPECT_EQ(actual, expected);
  }
  data.notice.clear();
  EXPECT_EQ(data.GetNoticeUrl(), data.rootWebUrl) << "an empty page name gives the web root itself";
  data.rootApiUrl.clear();
  EXPECT_EQ(data.GetApi("/user/getGameData"), "/user/getGameData");
}

TEST(GameConfigData, MemberOfTheWrongKindKeepsItsDefaultWithAWarningNamingIt) {
  struct Case {
    const char* text;
    const char* member;
  };
  // 4294967296 is 2 to the power 32: cut to 32 bits it would be 0, the same as the default, so the
  // warning is what shows that the number was refused. In the same way 3.5 must not become 3, and
  // -9999999999 lies below the 32-bit range.
  const std::vector<Case> cases = {
      {R"({"useSdk": "true", "channelId": 3})", "useSdk"},
      {R"({"channelId": "3"})", "channelId"},
      {R"({"channelId": 3.5})", "channelId"},
      {R"({"channelId": 4294967296})", "channelId"},
      {R"({"assetSource": -9999999999})", "assetSource"},
      {R"({"rootWebUrl": 5})", "rootWebUrl"},
  };
  for (const Case& c : cases) {
    Engine::Log::Capture capture;
    const GameConfigData data = ParseOrFail(c.text);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, std::string("\"") + c.member + "\"")) << c.text;
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "GameConfig.txt")) << c.text;
    EXPECT_FALSE(data.useSdk) << c.text;
    EXPECT_TRUE(data.rootWebUrl.empty()) << c.text;
    EXPECT_EQ(data.assetSource, 0) << c.text;
  }
  // Not checked in the loop, because this text is the one where channelId does get a value.
  EXPECT_EQ(ParseOrFail(R"({"useSdk": "true", "channelId": 3})").channelId, 3)
      << "the other members still read";
}

TEST(GameConfigData, MalformedDocumentIsRefusedWithWhereAndWhy) {
  struct Case {
    const char* text;
    const char* where;
  };
  // The doubled comma stands on the third line of its text, so the position must count line
  // breaks. The last two are valid JSON and are refused for not being an object.
  const std::vector<Case> cases = {
      {"", "line 1, column 1"},
      {"{\n  \"useSdk\": false,\n  \"channelId\": 1,,\n}", "line 3"},
      {"{\"useSdk\": tru}", "line 1"},
      {"[1, 2]", "expected one JSON object"},
      {"\"just text\"", "expected one JSON object"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(GameConfigData::Parse(c.text, error).has_value()) << c.text;
    EXPECT_NE(error.find("GameConfig.txt"), std::string::npos) << error;
    EXPECT_NE(error.find(c.where), std::string::npos) << error;
  }
}

TEST(GameConfigData, ShippedConfigurationReadsAsPlainLocalDefaults) {
  std::ifstream in(std::string(TARN_SOURCE_DIR) + "/assets/StreamingAssets/GameConfig.txt");
  // Without this stop a missing file would read as empty text and be reported as malformed JSON.
  ASSERT_TRUE(in) << "assets/StreamingAssets/GameConfig.txt is missing";
  std::stringstream text;
  text << in.rdbuf();
  Engine::Log::Capture capture;
  const GameConfigData data = ParseOrFail(text.str());
  EXPECT_FALSE(data.useSdk) << "the desktop build has no SDK";
  EXPECT_EQ(data.assetSource, 0) << "the desktop build reads the packaged resources";
  // A member of the wrong kind would still parse and quietly fall back to its default, so the
  // warnings are counted as well.
  EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 0U);
}

TEST(CloudConfigData, NonEmptyAddressesReplaceTheLocalOnes) {
  GameConfigData local;
  local.packageUrl = "https://dl.example/";
  local.rootWebUrl = "https://web.example/";
  local.qrCode = "qr.png";
  struct Case {
    const char* text;
    const char* packageUrl;
    const char* qrCodeUrl;
  };
  // An empty string counts as not given. The cloud's QR code is a complete address and replaces
  // the joined one, while the local one is the web root plus qr.png.
  const std::vector<Case> cases = {
      {"{}", "https://dl.example/", "https://web.example/qr.png"},
      {R"({"packageUrl": "", "qrCodeUrl": ""})", "https://dl.example/", "https://web.example/qr.png"},
      {R"({"packageUrl": "https://new.example/", "qrCodeUrl": "https://cdn.example/q.png"})",
       "https://new.example/", "https://cdn.example/q.png"},
  };
  for (const Case& c : cases) {
    std::string error;
    std::optional<CloudConfigData> cloud = CloudConfigData::Parse(c.text, error);
    ASSERT_TRUE(cloud.has_value()) << error;
    EXPECT_EQ(cloud->GetPackageUrl(local), c.packageUrl) << c.text;
    EXPECT_EQ(cloud->GetQRCodeUrl(local), c.qrCodeUrl) << c.text;
  }
  std::string error;
  // A server's error page can arrive in place of the document; it has to be refused with a reason,
  // not read as an empty configuration.
  EXPECT_FALSE(CloudConfigData::Parse("<html>502</html>", error).has_value());
  EXPECT_FALSE(error.empty());
}

} // namespace
