#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the Buff document, by number.
enum class BuffTableHeader : size_t {
  Id = 0,
  Name = 1,
  EffectType = 2,
  ClassType = 3,
  TypePileCount = 4,
  IdPileCount = 5,
  Priority = 6,
  LastType = 7,
  Content = 8,
  LifeTime = 9,
  TriggerInterval = 10,
  AttachEffectId = 11,
  TriggerEffectId = 12,
  TriggerSoundId = 13,
  SpriteName = 14,
  Description = 15,
};

// One row of the Buff document.
class BuffTableEntry : public DataTableEntry {
public:
  int32_t id = 0;              // base buff id (a multiple of ID_STEP) plus the level
  std::string name;            // display name
  uint8_t effectType = 0;      // BuffEffectType: Buff 0, Debuff 1
  int32_t classType = 0;       // BuffTypeEnum: PropertyBuff 0, Poison 1, Shield 2, Hide 3, Repel 4
  int32_t typePileCount = 0;   // buffs of this class attached at once (0: no limit)
  int32_t idPileCount = 0;     // buffs of this id attached at once (0: no limit)
  int32_t priority = 0;        // order in the buff list, highest first
  uint8_t lastType = 0;        // BuffLastCondition: Once 0, Count 1, Time 2, Forever 3
  std::string content;         // JSON whose shape depends on the class
  float lifeTime = 0;          // seconds, written as a whole number
  float triggerInterval = 0;   // seconds between triggers
  std::string attachEffectId;  // Effect key shown while attached
  std::string triggerEffectId; // Effect key shown on each trigger
  std::string triggerSoundId;  // Sound key played on each trigger
  std::string spriteName;      // icon sprite name
  std::string description;     // description text

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const BuffTableEntry&) const = default;
};
