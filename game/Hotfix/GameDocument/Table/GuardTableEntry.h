#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the Guard document, by number.
enum class GuardTableHeader : size_t {
  Id = 0,
  Name = 1,
  ModelId = 2,
  Level = 3,
  PerceptionLevel = 4,
  AttackInterval = 5,
  AttackDistance = 6,
  ViewDistance = 7,
  CreatureType = 8,
  ElementType = 9,
  Property = 10,
  BulletId = 11,
};

// One row of the Guard document.
class GuardTableEntry : public DataTableEntry {
public:
  int32_t id = 0;              // guard id
  std::string name;            // display name
  int32_t modelId = 0;         // Model id
  int32_t level = 0;           // guard level
  int32_t perceptionLevel = 0; // perception level (read as a byte, 0 to 255)
  float attackInterval = 0;    // seconds per blow
  int32_t attackDistance = 0;  // cells
  int32_t viewDistance = 0;    // cells
  uint8_t creatureType = 0;    // creature kind
  uint8_t elementType = 0;     // ElementType
  std::string property;        // property id/value pairs, groups at '|'
  int32_t bulletId = 0;        // Bullet id

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const GuardTableEntry&) const = default;
};
