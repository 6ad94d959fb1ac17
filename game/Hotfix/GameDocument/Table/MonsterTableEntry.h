#pragma once

#include "game/Package/DataTable/DataTableEntry.h"
#include "game/Package/DataTable/RandomItemData.h"
#include "game/Package/DataTable/TypeItemData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The columns of the Monster document, by number.
enum class MonsterTableHeader : size_t {
  Id = 0,
  Name = 1,
  ModelId = 2,
  Level = 3,
  PerceptionLevel = 4,
  MoveInterval = 5,
  AttackInterval = 6,
  AttackDistance = 7,
  ViewDistance = 8,
  ChaseDistance = 9,
  CreatureType = 10,
  ElementType = 11,
  Property = 12,
  BulletId = 13,
  fixedAward = 14,
  randomAward = 15,
  killCost = 16,
  SkillArray = 17,
  AttackSoundId = 18,
  HitSoundId = 19,
  DieSoundId = 20,
};

// One row of the Monster document.
class MonsterTableEntry : public DataTableEntry {
public:
  int32_t id = 0;                                         // monster id
  std::string name;                                       // display name
  int32_t modelId = 0;                                    // Model id
  int32_t level = 0;                                      // monster level
  int32_t perceptionLevel = 0;                            // perception level (read as a byte, 0 to 255)
  float moveInterval = 0;                                 // seconds per step
  float attackInterval = 0;                               // seconds per blow
  int32_t attackDistance = 0;                             // cells
  int32_t viewDistance = 0;                               // cells
  int32_t chaseDistance = 0;                              // cells
  uint8_t creatureType = 0;                               // creature kind
  uint8_t elementType = 0;                                // ElementType
  std::string property;                                   // property id/value pairs, groups at '|'
  int32_t bulletId = 0;                                   // Bullet id of its ranged attack
  std::optional<std::vector<TypeItemData>> fixedAward;    // awards of every kill (null for an empty cell)
  std::optional<std::vector<RandomItemData>> randomAward; // awards by chance (null for an empty cell)
  int32_t killCost = 0;                                   // stamina spent by a kill
  std::optional<std::vector<int32_t>> skillArray;         // skill row ids (null for an empty cell)
  std::string attackSoundId;                              // Sound key of its blows
  std::string hitSoundId;                                 // Sound key when hit
  std::string dieSoundId;                                 // Sound key when it dies

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const MonsterTableEntry&) const = default;
};
