#pragma once
#include "game/Hotfix/GamePlay/Buff/PropertyPair.h"

#include <optional>
#include <string_view>
#include <vector>

// The content of property and poison buffs: {"propertyPairList":[{"id":22,"value":-0.03}]}.
class PropertyContent {
public:
  std::vector<PropertyPair> propertyPairList;

  // None for an empty text or one that is not a JSON object (logged with the row).
  static std::optional<PropertyContent> Parse(std::string_view json, int32_t rowId);
};
