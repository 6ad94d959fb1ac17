/*
 * Copies a value item's data into a fresh one that no property counts yet.
 */
#include "game/Hotfix/GamePlay/Component/PropertyValueItem.h"

std::shared_ptr<PropertyValueItem> PropertyValueItem::DeepClone() const {
  auto clone = std::make_shared<PropertyValueItem>();
  clone->type = type;
  clone->valueType = valueType;
  clone->value = value;
  return clone;
}
