/*
 * Keeps a computed property's total in step with the value items that sources add and take out.
 * Adding files an item by its value type, removing searches the list of that same type, and both
 * then rebuild the total from scratch. The lists share ownership with the sources, so an item can
 * outlive the property it was added to.
 */
#include "game/Hotfix/GamePlay/Component/PropertyItem.h"

#include <algorithm>

namespace {
void Release(std::vector<std::shared_ptr<PropertyValueItem>>& list) {
  for (auto& item : list) {
    // A source may still hold this item, so its raw back pointer is nulled before the list lets
    // go; otherwise it would dangle once the property is gone.
    item->propertyItem = nullptr;
  }
  list.clear();
}
} // namespace

PropertyItem::~PropertyItem() {
  Release(numberValueItemList);
  Release(percentValueItemList);
}

void PropertyItem::UpdateData() {
  float number = 0.0F;
  for (const auto& item : numberValueItemList) {
    number += item->value;
  }
  float percent = 0.0F;
  for (const auto& item : percentValueItemList) {
    percent += item->value;
  }
  // Percents are summed before they multiply: flat 100 and 20 with percents 0.1 and 0.2 give 120 ×
  // 1.3 = 156. Without a flat item the result is 0, whatever the percents.
  value = number * (1.0F + percent);
  UpdateBaseData();
}

std::shared_ptr<PropertyValueItem> PropertyItem::AddValueItem(PropertyValueType propertyValueType,
                                                              float propertyValue) {
  auto item = std::make_shared<PropertyValueItem>();
  item->propertyItem = this;
  item->type = type;
  item->valueType = propertyValueType;
  item->value = propertyValue;
  if (propertyValueType == PropertyValueType::Percent) {
    percentValueItemList.push_back(item);
  } else if (propertyValueType == PropertyValueType::Number) {
    numberValueItemList.push_back(item);
  }
  UpdateData();
  return item;
}

bool PropertyItem::RemoveValueItem(const std::shared_ptr<PropertyValueItem>& propertyValueItem) {
  bool removed = false;
  auto removeFrom = [&](std::vector<std::shared_ptr<PropertyValueItem>>& list) {
    auto found = std::find(list.begin(), list.end(), propertyValueItem);
    if (found != list.end()) {
      (*found)->propertyItem = nullptr;
      list.erase(found);
      removed = true;
    }
  };
  if (propertyValueItem != nullptr) {
    // The value type picks the list to search, so it must not change between adding and removing.
    if (propertyValueItem->valueType == PropertyValueType::Percent) {
      removeFrom(percentValueItemList);
    } else if (propertyValueItem->valueType == PropertyValueType::Number) {
      removeFrom(numberValueItemList);
    }
  }
  UpdateData();
  return removed;
}

void PropertyItem::Clear() {
  Release(numberValueItemList);
  Release(percentValueItemList);
  value = 0.0F;
}
