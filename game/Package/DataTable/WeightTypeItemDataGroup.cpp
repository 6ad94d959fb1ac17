/*
 * Builds adjoining weight ranges from cell text or a ready list, then finds the element whose
 * range holds a draw. The text form only parses and hands its result to the list form, which does
 * the layout. Results point into the stored list and become invalid when it is replaced.
 */
#include "game/Package/DataTable/WeightTypeItemDataGroup.h"

#include "engine/core/Random.h"
#include "game/Package/DataTable/TableTools.h"

void WeightTypeItemDataGroup::Initialize(std::string_view weightItemContent) {
  Initialize(TableTools::ParseWeightTypeItemDataList(weightItemContent, TableTools::GroupSeparator)
                 .value_or(std::vector<WeightTypeItemData>{}));
}

void WeightTypeItemDataGroup::Initialize(std::vector<WeightTypeItemData> weightTypeItemList) {
  weightTypeItemDataList = std::move(weightTypeItemList);
  for (WeightTypeItemData& data : weightTypeItemDataList) {
    data.startWeight = totalWeight;
    data.endWeight = totalWeight + data.weight;
    totalWeight += data.weight;
  }
}

const WeightTypeItemData* WeightTypeItemDataGroup::GetRandomWeightTypeItemData() const {
  // A draw from 0 (inclusive) to the total (exclusive); 0 when the total is 0.
  return GetWeightTypeItemData(totalWeight > 0 ? Engine::Random::Range(0, totalWeight) : 0);
}

const WeightTypeItemData* WeightTypeItemDataGroup::GetWeightTypeItemData(int32_t randomWeight) const {
  for (const WeightTypeItemData& data : weightTypeItemDataList) {
    // The end is exclusive, so neighbours never both match; an element of weight 0 has an empty
    // range and is never selected.
    if (data.IsInRange(randomWeight)) {
      return &data;
    }
  }
  return nullptr;
}
