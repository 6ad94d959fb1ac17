#pragma once
#include "game/Hotfix/GamePlay/Component/PropertyValueType.h"

#include <cstdint>
#include <memory>

class PropertyItem;

// One value a source (level row, upgrade, passive skill, buff) added to a computed property. The
// source keeps it to take it back out later.
class PropertyValueItem {
public:
  PropertyItem* propertyItem = nullptr; // the item it was added to; null once that item let it go
  int32_t type = 0;                     // property type
  PropertyValueType valueType = PropertyValueType::Number;
  float value = 0.0F;

  // A new item with the same type, value type and value, and no owner.
  std::shared_ptr<PropertyValueItem> DeepClone() const;
};
