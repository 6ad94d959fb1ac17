#pragma once
#include <optional>
#include <string_view>

// The content of a shield: {"rate":0.6,"shieldPercent":2.0}.
class ShieldBuffContent {
public:
  float rate = 0.0F;          // the share of each loss the shield takes
  float shieldPercent = 0.0F; // shield size as a multiple of the bearer's Attack

  static std::optional<ShieldBuffContent> Parse(std::string_view json, int32_t rowId);
};
