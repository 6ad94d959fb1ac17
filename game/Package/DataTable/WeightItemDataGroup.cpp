#include "game/Package/DataTable/WeightItemDataGroup.h"

#include "game/Package/DataTable/TableTools.h"
#include "game/Package/DataTable/WeightRandom.h"

void WeightItemDataGroup::Initialize(std::string_view weightItemContent) {
  totalWeight = 0;
  weightItemDataList = TableTools::ParseWeightItemDataList(weightItemContent, TableTools::GroupSeparator)
                           .value_or(std::vector<WeightItemData>{});
  for (WeightItemData& data : weightItemDataList) {
    data.startWeight = totalWeight;
    data.endWeight = totalWeight + data.weight;
    totalWeight += data.weight;
  }
}

const WeightItemData* WeightItemDataGroup::GetRandomWeightItemData() const {
  return GetWeightItemData(WeightRandom::Draw(totalWeight));
}

const WeightItemData* WeightItemDataGroup::GetWeightItemData(int32_t randomWeight) const {
  for (const WeightItemData& data : weightItemDataList) {
    if (data.IsInRange(randomWeight)) {
      return &data;
    }
  }
  return nullptr;
}
