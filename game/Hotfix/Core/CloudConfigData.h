#pragma once

#include "game/Hotfix/Core/GameConfigData.h"

#include <optional>
#include <string>
#include <string_view>

// Addresses the game's web service can change at run time, fetched by the
// settings screen from the configuration's cloudConfigUrl. An empty or missing
// member leaves the configuration file's address in force.
class CloudConfigData {
public:
  // Reads the document; on failure returns nullopt with the reason in `error`.
  static std::optional<CloudConfigData> Parse(std::string_view text, std::string& error,
                                              std::string_view documentName = "cloud configuration");

  std::string packageUrl; // download-page address; replaces GameConfigData::packageUrl when not empty
  std::string qrCodeUrl;  // QR-code image address; replaces GameConfigData::GetQRCodeUrl() when not empty

  // The address in force with this cloud configuration over the local one.
  std::string GetPackageUrl(const GameConfigData& gameConfigData) const;
  std::string GetQRCodeUrl(const GameConfigData& gameConfigData) const;
};
