/*
 * Lays the parsed choices end to end as half-open ranges, so that one integer draw picks at most
 * one of them. Initialize must run before a draw, and the pointers given out point into the list,
 * so the next Initialize invalidates them.
 */
#include "game/Package/DataTable/WeightItemDataGroup.h"

#include "engine/core/Random.h"
#include "game/Package/DataTable/TableTools.h"

void WeightItemDataGroup::Initialize(std::string_view weightItemContent) {
  totalWeight = 0;
  weightItemDataList = TableTools::ParseWeightItemDataList(weightItemContent, TableTools::GroupSeparator)
                           .value_or(std::vector<WeightItemData>{});
  for (WeightItemData& data : weightItemDataList) {
    // Weights 10 and 30 get the ranges 0 to 10 and 10 to 40, so a draw of 10 selects the second.
    data.startWeight = totalWeight;
    data.endWeight = totalWeight + data.weight;
    totalWeight += data.weight;
  }
}

const WeightItemData* WeightItemDataGroup::GetRandomWeightItemData() const {
  // A draw from 0 (inclusive) to the total (exclusive); 0 when the total is 0.
  return GetWeightItemData(totalWeight > 0 ? Engine::Random::Range(0, totalWeight) : 0);
}

const WeightItemData* WeightItemDataGroup::GetWeightItemData(int32_t randomWeight) const {
  for (const WeightItemData& data : weightItemDataList) {
    if (data.IsInRange(randomWeight)) {
      return &data;
    }
  }
  return nullptr;
}
