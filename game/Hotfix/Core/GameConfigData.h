#pragma once

#include "game/Package/AssetManager/AssetSource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The deployment's settings, read once at start-up from "GameConfig.txt" in
// the streaming-assets folder (one JSON object whose member names are the field
// names below). A missing member keeps its default (0, false or empty text);
// other members are ignored. Held in GameMain::gameConfigData afterwards.
class GameConfigData {
public:
  // Reads the document. On failure returns nullopt and sets `error` to a
  // message that names the document and where and why it could not be read.
  static std::optional<GameConfigData> Parse(std::string_view text, std::string& error,
                                             std::string_view documentName = "GameConfig.txt");

  int32_t channelId = 0;       // distribution channel; forms the SDK user id (account + "_" + channel id)
  int32_t assetSource = 0;     // 0 packaged resources, 1 asset bundles (switched by the login screen)
  bool useSdk = false;         // whether the platform SDK is present; false: the user is the device
  std::string rootApiUrl;      // base address of the game's web service; operation paths are appended
  std::string cloudConfigUrl;  // full address of the cloud configuration document
  std::string packageUrl;      // the game's download page, copied from the settings screen
  std::string rootWebUrl;      // base address of the game's web pages; the page names are appended
  std::string qrCode;          // page name of the QR-code image
  std::string notice;          // page name of the notice text
  std::string ageNotice;       // page name of the age-rating notice text
  std::string agreement;       // page name of the user agreement
  std::string privacy;         // page name of the privacy policy
  std::string thirdList;       // page name of the list of outside parties the privacy rules name
  std::string childrenProtect; // page name of the children-protection rules

  // Where resources come from: only the value 1 means asset bundles; anything else is the package.
  AssetSource GetAssetSource() const {
    return assetSource == 1 ? AssetSource::assetBundle : AssetSource::package;
  }

  // Addresses are plain concatenations; nothing is put between the parts.
  std::string GetApi(std::string_view subUrl) const;
  const std::string& GetCloudConfigUrl() const { return cloudConfigUrl; }
  const std::string& GetPackageUrl() const { return packageUrl; }
  std::string GetQRCodeUrl() const { return rootWebUrl + qrCode; }
  std::string GetNoticeUrl() const { return rootWebUrl + notice; }
  std::string GetAgeNoticeUrl() const { return rootWebUrl + ageNotice; }
  std::string GetAgreementUrl() const { return rootWebUrl + agreement; }
  std::string GetPrivacyUrl() const { return rootWebUrl + privacy; }
  std::string GetThirdListUrl() const { return rootWebUrl + thirdList; }
  std::string GetChildrenProtectUrl() const { return rootWebUrl + childrenProtect; }
};
