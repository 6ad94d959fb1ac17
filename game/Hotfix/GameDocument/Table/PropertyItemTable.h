#pragma once

#include "game/Hotfix/GameDocument/Table/PropertyItemTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

#include <cstdint>
#include <string>
#include <string_view>

// The properties (life, attack, ...), one row per property type, with their display rules.
class PropertyItemTable : public DataTable<PropertyItemTable, PropertyItemTableEntry> {
public:
  static constexpr int32_t IdStep = 10; // a property id is a type (a multiple of 10) plus a value kind

  // Property types.
  static constexpr int32_t MaxLife = 10;
  static constexpr int32_t Life = 20;
  static constexpr int32_t MaxMagic = 30;
  static constexpr int32_t Magic = 40;
  static constexpr int32_t Attack = 50;
  static constexpr int32_t Power = 60;
  static constexpr int32_t Defense = 70;
  static constexpr int32_t AttackInterval = 80;
  static constexpr int32_t Accuracy = 90;
  static constexpr int32_t Dodge = 100;
  static constexpr int32_t Crit = 110;
  static constexpr int32_t CritResistance = 120;
  static constexpr int32_t SuckBlood = 130;
  static constexpr int32_t LifeRecovery = 140;
  static constexpr int32_t MagicRecovery = 150;

  // Value kinds of a property id.
  static constexpr int32_t NumberValue = 0;
  static constexpr int32_t PercentValue = 1;
  static constexpr int32_t MaxValuePercentValue = 2;

  static int32_t GetPropertyValueType(int32_t propertyId) { return propertyId % IdStep; }
  static int32_t GetPropertyType(int32_t propertyId) { return propertyId / IdStep * IdStep; }
  static bool IsBasePropertyById(int32_t propertyId) {
    return IsBasePropertyByType(GetPropertyType(propertyId));
  }
  static bool IsBasePropertyByType(int32_t propertyType) {
    return propertyType == Life || propertyType == Magic;
  }

  // The display name of the id's type, or empty.
  static std::string GetPropertyName(int32_t propertyId);
  // The display rule of the id's type, or 0.
  static int32_t GetFormatType(int32_t propertyId);
  // The value as shown: "25%" for a percentage (or a type always shown as one), "12" for a number.
  static std::string GetPropertyValueString(int32_t propertyId, float propertyValue);
  // `format` with {0} = the name and {1} = the value as GetPropertyValueString shows it.
  static std::string GetPropertyNameValueString(int32_t propertyId, float propertyValue,
                                                std::string_view format);
};
