/*
 * Splits the text into groups, has each non-empty one parsed as a weighted bonus, and gives it a
 * range as wide as its weight.
 */
#include "game/Package/DataTable/WeightPropertyGroup.h"

#include "game/Package/DataTable/TableTools.h"

void WeightPropertyGroup::Initialize(std::string_view text) {
  weightPropertyList.clear();
  const auto groups = TableTools::Split(text, TableTools::GroupSeparator);
  for (size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].empty()) {
      continue;
    }
    WeightProperty weightProperty;
    weightProperty.Initialize(groups[i]);
    // The index counts empty groups too: in "a||b" the last group gets 2 but sits at list position
    // 1, which is what GetProperty expects.
    weightProperty.index = static_cast<int32_t>(i);
    weightProperty.startWeight = totalWeight;
    totalWeight += weightProperty.weight;
    weightProperty.endWeight = totalWeight;
    weightPropertyList.push_back(weightProperty);
  }
}

const WeightProperty* WeightPropertyGroup::GetProperty(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= weightPropertyList.size()) {
    return nullptr;
  }
  return &weightPropertyList[static_cast<size_t>(index)];
}
