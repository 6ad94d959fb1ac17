/*
 * Keeps an actor's properties as a list of items, at most one looked up per type and made on first
 * use. The property table splits them in two kinds: base properties hold a plain value that is
 * added to, while computed ones collect value items that can be taken away again. Adding by id or
 * by pair resolves to a type and a value kind and ends in AddPropertyValueByType. Items point at
 * each other as parent and child, so dropping single ones goes through DropAt.
 */
#include "game/Hotfix/GamePlay/Component/PropertyComponent.h"

#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Component/PropertyItem.h"

#include <algorithm>

// Defined here, where PropertyItem.h is included, because destroying the owned items needs their
// complete type.
PropertyComponent::~PropertyComponent() = default;

BasePropertyItem* PropertyComponent::GetPropertyItemByType(int32_t propertyType) const {
  for (const auto& item : mBasePropertyItemList) {
    if (item->type == propertyType) {
      return item.get();
    }
  }
  return nullptr;
}

BasePropertyItem* PropertyComponent::GetAddPropertyItemByType(int32_t propertyType) {
  if (BasePropertyItem* found = GetPropertyItemByType(propertyType)) {
    return found;
  }
  std::unique_ptr<BasePropertyItem> item;
  if (PropertyItemTable::IsBasePropertyByType(propertyType)) {
    item = std::make_unique<BasePropertyItem>(this, propertyType);
  } else {
    item = std::make_unique<PropertyItem>(this, propertyType);
  }
  item->OnAwake();
  // A parent made here is listed before its child.
  item->OnStart();
  // Listed only after OnStart, so the new item is the last entry and back() returns it. The list
  // owns items by pointer, so the returned address stays valid as the list grows.
  mBasePropertyItemList.push_back(std::move(item));
  return mBasePropertyItemList.back().get();
}

float PropertyComponent::GetPropertyValue(int32_t propertyType) const {
  const BasePropertyItem* item = GetPropertyItemByType(propertyType);
  return item == nullptr ? 0.0F : item->value;
}

// If the table names a maximum property, that property's value is returned: with a current value
// of 30 and a maximum property at 100, the result is 100. Without one the property counts as its
// own maximum.
float PropertyComponent::GetPropertyMaxValue(int32_t propertyType) const {
  const BasePropertyItem* item = GetPropertyItemByType(propertyType);
  if (item == nullptr) {
    return 0.0F;
  }
  if (item->propertyItemTableEntry != nullptr && item->propertyItemTableEntry->maxValueProperty > 0) {
    return GetPropertyValue(item->propertyItemTableEntry->maxValueProperty);
  }
  return item->value;
}

void PropertyComponent::SetBasePropertyValueByType(int32_t propertyType, float propertyValue) {
  GetAddPropertyItemByType(propertyType)->SetValue(propertyValue);
}

// For base properties only; for other types nothing is made or changed and 0 is returned. The
// result is the amount worked out, so the caller can tell what a percentage came to.
float PropertyComponent::AddBasePropertyValueByType(int32_t propertyType, PropertyValueType valueType,
                                                    float parameterValue) {
  if (!PropertyItemTable::IsBasePropertyByType(propertyType)) {
    return 0.0F;
  }
  // The item must exist before the amount is worked out, since CalculatePropertyValue returns 0
  // for a missing one and a first plain number would be lost.
  BasePropertyItem* item = GetAddPropertyItemByType(propertyType);
  const float amount = CalculatePropertyValue(propertyType, valueType, parameterValue);
  item->AddValue(amount);
  return amount;
}

PropertyComponent::ValueItemPtr PropertyComponent::AddPropertyValueByType(int32_t propertyType,
                                                                          PropertyValueType valueType,
                                                                          float parameterValue) {
  BasePropertyItem* item = GetAddPropertyItemByType(propertyType);
  if (PropertyItemTable::IsBasePropertyByType(propertyType)) {
    item->AddValue(CalculatePropertyValue(propertyType, valueType, parameterValue));
    // A base property has taken the amount into its value, so there is no value item to hand back
    // or remove later.
    return nullptr;
  }
  // The cast relies on GetAddPropertyItemByType making a PropertyItem for every type that is not
  // base. The caller keeps the returned item to undo the change.
  return static_cast<PropertyItem*>(item)->AddValueItem(valueType, parameterValue);
}

PropertyComponent::ValueItemPtr PropertyComponent::AddPropertyValueById(int32_t propertyId,
                                                                        float propertyValue) {
  return AddPropertyValueByType(
      PropertyItemTable::GetPropertyType(propertyId),
      static_cast<PropertyValueType>(PropertyItemTable::GetPropertyValueType(propertyId)), propertyValue);
}

PropertyComponent::ValueItemPtr PropertyComponent::AddPropertyPair(const PropertyPair* pair) {
  if (pair == nullptr) {
    return nullptr;
  }
  return AddPropertyValueById(pair->key, pair->value);
}

std::vector<PropertyComponent::ValueItemPtr>
PropertyComponent::AddPropertyPairList(const std::vector<PropertyPair>* pairList) {
  std::vector<ValueItemPtr> added;
  if (pairList == nullptr) {
    return added;
  }
  for (const PropertyPair& pair : *pairList) {
    // Pairs on base properties return null and are left out, so the result can be shorter than
    // pairList and does not match it by index.
    if (ValueItemPtr item = AddPropertyPair(&pair)) {
      added.push_back(std::move(item));
    }
  }
  return added;
}

void PropertyComponent::RemovePropertyValueItem(const ValueItemPtr& item) {
  if (item == nullptr) {
    return;
  }
  BasePropertyItem* owner = GetPropertyItemByType(item->type);
  // The cast also gives null when the property is no longer listed, so removing an item after its
  // property was cleared does nothing.
  if (auto* computed = dynamic_cast<PropertyItem*>(owner)) {
    computed->RemoveValueItem(item);
  }
}

void PropertyComponent::RemovePropertyValueItemList(const std::vector<ValueItemPtr>* list) {
  if (list == nullptr) {
    return;
  }
  for (const ValueItemPtr& item : *list) {
    RemovePropertyValueItem(item);
  }
}

// Parent and child links are plain pointers, so those to the dropped item are cleared before the
// erase destroys it.
void PropertyComponent::DropAt(size_t index) {
  BasePropertyItem* dropped = mBasePropertyItemList[index].get();
  for (const auto& item : mBasePropertyItemList) {
    if (item->parentPropertyItem == dropped) {
      item->parentPropertyItem = nullptr;
    }
    if (item->childPropertyItem == dropped) {
      item->childPropertyItem = nullptr;
    }
  }
  mBasePropertyItemList.erase(mBasePropertyItemList.begin() + static_cast<std::ptrdiff_t>(index));
}

void PropertyComponent::ClearBasePropertyItem() {
  mBasePropertyItemList.clear();
}

void PropertyComponent::ClearBasePropertyItem(const std::vector<int32_t>* preservePropertyTypeList) {
  if (preservePropertyTypeList == nullptr) {
    ClearBasePropertyItem();
    return;
  }
  // Walks backwards because DropAt shifts the later entries down: dropping index 3 of 5 moves
  // entry 4 to 3, which was already visited. The test comes before the decrement, so the unsigned
  // index stops at 0 and an empty list is not entered.
  for (size_t i = mBasePropertyItemList.size(); i-- > 0;) {
    const int32_t type = mBasePropertyItemList[i]->type;
    if (std::find(preservePropertyTypeList->begin(), preservePropertyTypeList->end(), type) ==
        preservePropertyTypeList->end()) {
      DropAt(i);
    }
  }
}

// Base properties stay with their values; they only lose links to the computed items dropped here.
void PropertyComponent::ClearPropertyItem() {
  for (size_t i = mBasePropertyItemList.size(); i-- > 0;) {
    if (!PropertyItemTable::IsBasePropertyByType(mBasePropertyItemList[i]->type)) {
      DropAt(i);
    }
  }
}

// Resets the contents but keeps the items, so item pointers and parent and child links remain in
// place.
void PropertyComponent::ClearBasePropertyValue() {
  for (size_t i = mBasePropertyItemList.size(); i-- > 0;) {
    BasePropertyItem* item = mBasePropertyItemList[i].get();
    if (auto* computed = dynamic_cast<PropertyItem*>(item)) {
      computed->Clear();
    } else {
      item->SetValue(0.0F);
    }
  }
}

// Works out an amount without changing anything. With a value of 30, a maximum of 100 and a
// parameter of 0.5, Number gives 0.5, Percent 15 and MaxValuePercent 50. A property not yet listed
// gives 0, even for Number.
float PropertyComponent::CalculatePropertyValue(int32_t propertyType, PropertyValueType propertyValueType,
                                                float parameter) const {
  const BasePropertyItem* item = GetPropertyItemByType(propertyType);
  if (item == nullptr) {
    return 0.0F;
  }
  switch (propertyValueType) {
  case PropertyValueType::Number: return parameter;
  case PropertyValueType::MaxValuePercent:
    if (item->propertyItemTableEntry != nullptr && item->propertyItemTableEntry->maxValueProperty >= 0) {
      return GetPropertyMaxValue(propertyType) * parameter;
    }
    return item->value * parameter;
  case PropertyValueType::Percent: return item->value * parameter;
  }
  // Reached when the value kind, which may be cast from a table number, matches none of the cases.
  return 0.0F;
}

float PropertyComponent::CalculatePropertyValue(int32_t propertyId, float parameter) const {
  return CalculatePropertyValue(
      PropertyItemTable::GetPropertyType(propertyId),
      static_cast<PropertyValueType>(PropertyItemTable::GetPropertyValueType(propertyId)), parameter);
}

void PropertyComponent::Synchronize() {
  // Life and Magic are made if not yet listed, so both exist after this call.
  GetAddPropertyItemByType(PropertyItemTable::Life)->Synchronize();
  GetAddPropertyItemByType(PropertyItemTable::Magic)->Synchronize();
}

bool PropertyComponent::IsLackOfLife() const {
  // The gap must be more than one whole point: 99 of 100 is not a lack, 98.5 is. Fractions just
  // below the maximum therefore count as full.
  return GetPropertyValue(PropertyItemTable::MaxLife) - GetPropertyValue(PropertyItemTable::Life) > 1.0F;
}

bool PropertyComponent::IsLackOfMagic() const {
  return GetPropertyValue(PropertyItemTable::MaxMagic) - GetPropertyValue(PropertyItemTable::Magic) > 1.0F;
}
