#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The columns of the Minion document, by number.
enum class MinionTableHeader : size_t {
  Id = 0,
  Name = 1,
  ModelId = 2,
  PerceptionLevel = 3,
  MoveInterval = 4,
  AttackInterval = 5,
  AttackDistance = 6,
  ViewDistance = 7,
  ChaseDistance = 8,
  TranferDistance = 9,
  CreatureType = 10,
  ElementType = 11,
  Property = 12,
  BulletId = 13,
  SkillArray = 14,
};

// One row of the Minion document.
class MinionTableEntry : public DataTableEntry {
public:
  int32_t id = 0;              // base minion id (a multiple of IdStep) plus the level
  std::string name;            // display name
  int32_t modelId = 0;         // Model id
  int32_t perceptionLevel = 0; // perception level (read as a byte, 0 to 255)
  float moveInterval = 0;      // seconds per step
  float attackInterval = 0;    // seconds per blow
  int32_t attackDistance = 0;  // cells
  int32_t viewDistance = 0;    // cells
  int32_t chaseDistance = 0;   // cells
  int32_t tranferDistance = 0; // distance from the hero beyond which the minion is moved to it
  uint8_t creatureType = 0;    // creature kind
  uint8_t elementType = 0;     // ElementType
  std::string property;        // property id/value pairs, groups at '|'
  int32_t bulletId = 0;        // Bullet id
  std::optional<std::vector<int32_t>> skillArray; // skill row ids (null for an empty cell)

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const MinionTableEntry&) const = default;
};
