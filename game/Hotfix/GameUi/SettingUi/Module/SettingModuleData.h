#pragma once

#include "game/Hotfix/Core/CloudConfigData.h"
#include "game/Hotfix/Core/GameConfigData.h"

#include <optional>
#include <string>

// What the settings module keeps for its life.
class SettingModuleData {
public:
  std::optional<CloudConfigData>
      cloudConfigData; // the last cloud configuration received; none until one arrives

  // The download page to copy: the cloud configuration's when it names one, else the local one.
  std::string GetPackageUrl(const GameConfigData& gameConfigData) const {
    return cloudConfigData ? cloudConfigData->GetPackageUrl(gameConfigData) : gameConfigData.GetPackageUrl();
  }
  // The share picture's address under the same rule.
  std::string GetQRCodeUrl(const GameConfigData& gameConfigData) const {
    return cloudConfigData ? cloudConfigData->GetQRCodeUrl(gameConfigData) : gameConfigData.GetQRCodeUrl();
  }
};
