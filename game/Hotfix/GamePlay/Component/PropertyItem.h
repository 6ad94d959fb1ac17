#pragma once
#include "game/Hotfix/GamePlay/Component/BasePropertyItem.h"
#include "game/Hotfix/GamePlay/Component/PropertyValueItem.h"

#include <memory>
#include <vector>

// A computed property: (sum of the flat items) × (1 + sum of the percent items).
class PropertyItem : public BasePropertyItem {
public:
  using BasePropertyItem::BasePropertyItem;
  ~PropertyItem() override;

  std::vector<std::shared_ptr<PropertyValueItem>> numberValueItemList;
  std::vector<std::shared_ptr<PropertyValueItem>> percentValueItemList;

  void UpdateData() override;
  // Makes, files and returns a value item; a MaxValuePercent item is filed nowhere (it has no effect).
  std::shared_ptr<PropertyValueItem> AddValueItem(PropertyValueType propertyValueType, float propertyValue);
  bool RemoveValueItem(const std::shared_ptr<PropertyValueItem>& propertyValueItem);
  // Empties both lists and sets the value to 0, without recomputation or OnChanged.
  void Clear();
};
