#pragma once
#include "game/Hotfix/GamePlay/Component/ActorComponent.h"
#include "game/Hotfix/GamePlay/Component/BasePropertyItem.h"
#include "game/Hotfix/GamePlay/Component/PropertyValueItem.h"
#include "game/Package/DataTable/DataPair.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Every number of a fighter. Owned by the fighter's data record, never in an actor's component
// list. Items are created on first use; reading a missing property gives 0 and creates nothing.
class PropertyComponent : public ActorComponent {
public:
  using ValueItemPtr = std::shared_ptr<PropertyValueItem>;
  using PropertyPair = DataPair<int32_t, float>;

  PropertyComponent() = default;
  ~PropertyComponent() override;

  BasePropertyItem* GetPropertyItemByType(int32_t propertyType) const;
  BasePropertyItem* GetAddPropertyItemByType(int32_t propertyType);
  float GetPropertyValue(int32_t propertyType) const;
  // The cap's value, or the item's own without a cap; 0 when the item is missing.
  float GetPropertyMaxValue(int32_t propertyType) const;
  void SetBasePropertyValueByType(int32_t propertyType, float propertyValue);
  // For Life and Magic: adds the converted amount and returns it (before clamping); else 0.
  float AddBasePropertyValueByType(int32_t propertyType, PropertyValueType valueType, float parameterValue);
  // A computed property gets a value item (returned); a base property gets the converted amount.
  ValueItemPtr AddPropertyValueByType(int32_t propertyType, PropertyValueType valueType,
                                      float parameterValue);
  ValueItemPtr AddPropertyValueById(int32_t propertyId, float propertyValue);
  ValueItemPtr AddPropertyPair(const PropertyPair* pair);
  std::vector<ValueItemPtr> AddPropertyPairList(const std::vector<PropertyPair>* pairList);
  void RemovePropertyValueItem(const ValueItemPtr& item);
  void RemovePropertyValueItemList(const std::vector<ValueItemPtr>* list);
  void ClearBasePropertyItem();
  // Drops every item whose type is not preserved (all of them for no list), scanning from the last.
  void ClearBasePropertyItem(const std::vector<int32_t>* preservePropertyTypeList);
  // Drops every computed item, keeping Life and Magic.
  void ClearPropertyItem();
  // Computed items are emptied silently; base items are set to 0 (and raise OnChanged).
  void ClearBasePropertyValue();
  float CalculatePropertyValue(int32_t propertyType, PropertyValueType propertyValueType,
                               float parameter) const;
  float CalculatePropertyValue(int32_t propertyId, float parameter) const;
  // Creates Life and Magic when missing and fills each to its cap, without OnChanged.
  void Synchronize();
  bool IsLackOfLife() const;
  bool IsLackOfMagic() const;

  const std::vector<std::unique_ptr<BasePropertyItem>>& GetItems() const { return mBasePropertyItemList; }

private:
  // Removes the item at index, unlinking whatever pointed at it.
  void DropAt(size_t index);
  std::vector<std::unique_ptr<BasePropertyItem>> mBasePropertyItemList; // both kinds, in order of creation
};
