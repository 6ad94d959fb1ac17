#pragma once

#include <cstdint>

// Attribute upgrades bought so far; written by the upgrade module.
class UpgradeEntity {
public:
  int32_t upgradeLevel = 0; // the current upgrade level

  bool operator==(const UpgradeEntity&) const = default;
};
