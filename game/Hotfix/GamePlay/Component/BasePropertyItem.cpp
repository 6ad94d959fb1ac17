/*
 * Holds a property value within its row's limits and, where two items are linked, caps one by the
 * other. OnAwake must run before OnStart, which needs the row to find the capping item. SetValue
 * and AddValue then store the raw value and leave the limiting to the virtual UpdateData.
 */
#include "game/Hotfix/GamePlay/Component/BasePropertyItem.h"

#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Component/PropertyComponent.h"

#include <algorithm>

BasePropertyItem::BasePropertyItem(PropertyComponent* owner, int32_t propertyType)
    : propertyComponent(owner), type(propertyType) {}

BasePropertyItem::~BasePropertyItem() = default;

void BasePropertyItem::OnAwake() {
  propertyItemTableEntry = PropertyItemTable::instance().GetEntry(type);
}

void BasePropertyItem::OnStart() {
  // MaxValueProperty: the type whose value caps this one, −1 for none.
  if (propertyItemTableEntry != nullptr && propertyItemTableEntry->maxValueProperty != -1) {
    BasePropertyItem* parent =
        propertyComponent->GetAddPropertyItemByType(propertyItemTableEntry->maxValueProperty);
    // An item linked to itself would be its own child, and UpdateBaseData would recurse without
    // end.
    if (parent != nullptr && parent != this) {
      parentPropertyItem = parent;
      parent->childPropertyItem = this;
    }
  }
}

void BasePropertyItem::UpdateData() {
  UpdateBaseData();
}

void BasePropertyItem::UpdateBaseData() {
  // A row whose maximum lies below its minimum gets the minimum as both bounds, because std::clamp
  // needs them in order.
  if (propertyItemTableEntry != nullptr) {
    // With the parent at 100, a value of 120 becomes 100 before the row's own limits apply.
    if (parentPropertyItem != nullptr && value > parentPropertyItem->value) {
      value = parentPropertyItem->value;
    } else if (childPropertyItem != nullptr) {
      // Raising or lowering a maximum re-caps the current amount at once.
      childPropertyItem->UpdateData();
    }
    // MinValue and MaxValue: the limits every value of this type is held within.
    value = std::clamp(value, propertyItemTableEntry->minValue,
                       std::max(propertyItemTableEntry->minValue, propertyItemTableEntry->maxValue));
  }
  // Raised even without a row or when the value stayed the same.
  OnChanged.Invoke(value);
}

void BasePropertyItem::SetValue(float newValue) {
  value = newValue;
  UpdateData();
}

void BasePropertyItem::AddValue(float amount) {
  value += amount;
  UpdateData();
}

void BasePropertyItem::Synchronize() {
  if (parentPropertyItem != nullptr) {
    value = parentPropertyItem->value;
  }
}
