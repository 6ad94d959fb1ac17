/*
 * Parses two optional addresses from a JSON document and picks, for each getter call, between the
 * parsed one and the local configuration's.
 */
#include "game/Hotfix/Core/CloudConfigData.h"

#include "game/Hotfix/Core/ConfigJsonReader.h"

std::optional<CloudConfigData> CloudConfigData::Parse(std::string_view text, std::string& error,
                                                      std::string_view documentName) {
  std::optional<ConfigJsonReader> reader = ConfigJsonReader::Parse(text, documentName, error);
  if (!reader) {
    return std::nullopt;
  }
  CloudConfigData data;
  // A null or wrongly typed value leaves the field empty too, so the getters below fall back to
  // the local address.
  reader->Read("packageUrl", data.packageUrl);
  reader->Read("qrCodeUrl", data.qrCodeUrl);
  return data;
}

std::string CloudConfigData::GetPackageUrl(const GameConfigData& gameConfigData) const {
  return packageUrl.empty() ? gameConfigData.GetPackageUrl() : packageUrl;
}

std::string CloudConfigData::GetQRCodeUrl(const GameConfigData& gameConfigData) const {
  return qrCodeUrl.empty() ? gameConfigData.GetQRCodeUrl() : qrCodeUrl;
}
