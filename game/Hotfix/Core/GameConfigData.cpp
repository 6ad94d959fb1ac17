/*
 * Builds the settings from one JSON document and joins service addresses. Parse starts from a
 * default-constructed object and lets the reader overwrite the members it finds, so a single wrong
 * value never rejects the document.
 */
#include "game/Hotfix/Core/GameConfigData.h"

#include "game/Hotfix/Core/ConfigJsonReader.h"

std::optional<GameConfigData> GameConfigData::Parse(std::string_view text, std::string& error,
                                                    std::string_view documentName) {
  std::optional<ConfigJsonReader> reader = ConfigJsonReader::Parse(text, documentName, error);
  if (!reader) {
    return std::nullopt;
  }
  GameConfigData data;
  reader->Read("channelId", data.channelId);
  reader->Read("assetSource", data.assetSource);
  reader->Read("useSdk", data.useSdk);
  reader->Read("rootApiUrl", data.rootApiUrl);
  reader->Read("cloudConfigUrl", data.cloudConfigUrl);
  reader->Read("packageUrl", data.packageUrl);
  reader->Read("rootWebUrl", data.rootWebUrl);
  reader->Read("qrCode", data.qrCode);
  reader->Read("notice", data.notice);
  reader->Read("ageNotice", data.ageNotice);
  reader->Read("agreement", data.agreement);
  reader->Read("privacy", data.privacy);
  reader->Read("thirdList", data.thirdList);
  reader->Read("childrenProtect", data.childrenProtect);
  return data;
}

std::string GameConfigData::GetApi(std::string_view subUrl) const {
  // Works on a copy, so rootApiUrl stays unchanged. The base must bring its own separator: "base/"
  // and "login" give "base/login", but "base" gives "baselogin".
  std::string address = rootApiUrl;
  address += subUrl;
  return address;
}
