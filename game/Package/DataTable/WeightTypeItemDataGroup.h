#pragma once

#include "game/Package/DataTable/WeightTypeItemData.h"

#include <cstdint>
#include <string_view>
#include <vector>

// A weighted choice among item amounts: each element's range is laid after
// the previous one, as wide as its weight.
class WeightTypeItemDataGroup {
public:
  int32_t totalWeight = 0;                                // sum of the weights laid out so far
  std::vector<WeightTypeItemData> weightTypeItemDataList; // the choices with their ranges

  // Reads a '|' list of "weight,type,id,count" and lays it out.
  void Initialize(std::string_view weightItemContent);
  // Keeps the list and lays its ranges after the current total (the total is not reset).
  void Initialize(std::vector<WeightTypeItemData> weightTypeItemList);

  // A uniform draw over the total weight; null when nothing holds it.
  const WeightTypeItemData* GetRandomWeightTypeItemData() const;
  // The element whose range holds the draw, or null.
  const WeightTypeItemData* GetWeightTypeItemData(int32_t randomWeight) const;
};
