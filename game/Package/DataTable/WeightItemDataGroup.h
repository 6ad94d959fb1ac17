#pragma once

#include "game/Package/DataTable/WeightItemData.h"

#include <cstdint>
#include <string_view>
#include <vector>

// A weighted choice among items without type.
class WeightItemDataGroup {
public:
  int32_t totalWeight = 0;                        // sum of the weights
  std::vector<WeightItemData> weightItemDataList; // the choices with their ranges

  // Starts from a total of 0, reads a '|' list of "weight,id,count" and lays
  // the ranges end to end; an empty text gives an empty group.
  void Initialize(std::string_view weightItemContent);

  // A uniform draw over the total weight; null when nothing holds it.
  const WeightItemData* GetRandomWeightItemData() const;
  // The element whose range holds the draw, or null.
  const WeightItemData* GetWeightItemData(int32_t randomWeight) const;
};
