#pragma once

#include "game/Package/DataTable/WeightProperty.h"

#include <cstdint>
#include <string_view>
#include <vector>

// A weighted choice among property bonuses.
class WeightPropertyGroup {
public:
  std::vector<WeightProperty> weightPropertyList; // the choices with their ranges
  int32_t totalWeight = 0;                        // sum of the weights laid out so far

  // Empties the list (the total is not reset) and lays out every non-empty
  // '|' group after the current total.
  void Initialize(std::string_view text);
  // The element at that position, or null.
  const WeightProperty* GetProperty(int32_t index) const;
};
