#pragma once

#include "game/Package/DataTable/DataPair.h"

#include <cstdint>
#include <string_view>

// A weighted property bonus. Text form "weight,propertyId,value".
class WeightProperty {
public:
  int32_t weight = 0;                // relative chance
  DataPair<int32_t, float> property; // property id and value
  int32_t index = 0;                 // position of its group
  int32_t startWeight = 0;           // first draw that selects it
  int32_t endWeight = 0;             // first draw past it

  // Reads weight, property id and value when the text has at least 3 pieces at ','.
  void Initialize(std::string_view text);
  bool IsInRange(int32_t randomWeight) const {
    return startWeight <= randomWeight && randomWeight < endWeight;
  }
};
