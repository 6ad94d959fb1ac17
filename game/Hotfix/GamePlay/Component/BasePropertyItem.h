#pragma once
#include "game/Hotfix/GameDocument/Table/PropertyItemTableEntry.h"
#include "game/Hotfix/Miscellaneous/Event/MulticastEvent.h"

#include <cstdint>
#include <memory>

class PropertyComponent;

// A property of a fighter. Used as is for the two current amounts, Life and Magic, which are set and
// added to directly and capped by their maximum property.
class BasePropertyItem {
public:
  BasePropertyItem(PropertyComponent* owner, int32_t propertyType);
  virtual ~BasePropertyItem();
  BasePropertyItem(const BasePropertyItem&) = delete;
  BasePropertyItem& operator=(const BasePropertyItem&) = delete;

  PropertyComponent* propertyComponent = nullptr;                       // owner
  int32_t type = 0;                                                     // property type
  std::shared_ptr<const PropertyItemTableEntry> propertyItemTableEntry; // limits and cap; none without a row
  BasePropertyItem* parentPropertyItem = nullptr; // the item that caps this one (MaxLife for Life)
  BasePropertyItem* childPropertyItem = nullptr;  // the item this one caps
  float value = 0.0F;
  MulticastEvent<float> OnChanged; // the new value after every recomputation

  // Looks up the type's PropertyItem row.
  virtual void OnAwake();
  // Links to the capping item (created when missing) when the row names one.
  virtual void OnStart();
  // Re-caps against the parent (or re-caps the child), clamps to the row's limits, raises OnChanged.
  virtual void UpdateData();
  void SetValue(float newValue);
  void AddValue(float amount);
  // Takes the parent's value, without recomputation and without OnChanged.
  void Synchronize();

protected:
  void UpdateBaseData();
};
