#include "game/Package/DataTable/WeightTypeItemDataGroup.h"

#include "game/Package/DataTable/TableTools.h"
#include "game/Package/DataTable/WeightRandom.h"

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
  return GetWeightTypeItemData(WeightRandom::Draw(totalWeight));
}

const WeightTypeItemData* WeightTypeItemDataGroup::GetWeightTypeItemData(int32_t randomWeight) const {
  for (const WeightTypeItemData& data : weightTypeItemDataList) {
    if (data.IsInRange(randomWeight)) {
      return &data;
    }
  }
  return nullptr;
}
