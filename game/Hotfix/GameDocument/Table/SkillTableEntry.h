#pragma once

#include "game/Package/DataTable/DataTableEntry.h"
#include "game/Package/DataTable/TypeItemData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The columns of the Skill document, by number.
enum class SkillTableHeader : size_t {
  Id = 0,
  Name = 1,
  Type = 2,
  UseType = 3,
  ElementType = 4,
  MagicCost = 5,
  LifeTime = 6,
  CooldownTime = 7,
  Avoidable = 8,
  CritMode = 9,
  Directivity = 10,
  BulletId = 11,
  Property = 12,
  ClassType = 13,
  TargetInfoType = 14,
  TargetInfo = 15,
  Content = 16,
  Trigger = 17,
  CastEffectId = 18,
  CastSoundId = 19,
  BurstEffectId = 20,
  BurstEffectStyle = 21,
  OpenLevel = 22,
  BaseSkill = 23,
  NextLevelCost = 24,
  Description = 25,
  IconPathFileName = 26,
};

// One row of the Skill document.
class SkillTableEntry : public DataTableEntry {
public:
  int32_t id = 0;               // base skill id (a multiple of IdStep) plus the level
  std::string name;             // display name
  uint8_t type = 0;             // SkillType: Active 0, Passive 1
  int32_t useType = 0;          // SkillUseType
  uint8_t elementType = 0;      // ElementType
  int32_t magicCost = 0;        // magic spent by a cast
  float lifeTime = 0;           // seconds of working time
  float cooldownTime = 0;       // seconds
  bool avoidable = false;       // whether a dodge can avoid it
  uint8_t critMode = 0;         // CritMode: NoCrit 0, CanCrit 1, MustCrit 2
  uint8_t directivity = 0;      // how the skill picks its direction
  int32_t bulletId = 0;         // Bullet id
  std::string property;         // property id/value pairs, groups at '|'
  uint8_t classType = 0;        // the skill's class
  int32_t targetInfoType = 0;   // shape of targetInfo
  std::string targetInfo;       // JSON
  std::string content;          // JSON
  std::string trigger;          // trigger groups at '|', SkillTrigger ids at ','
  std::string castEffectId;     // Effect key of the cast
  std::string castSoundId;      // Sound key of the cast
  std::string burstEffectId;    // Effect key of the burst
  uint8_t burstEffectStyle = 0; // where the burst effect shows
  int32_t openLevel = 0;        // player level that opens the skill
  int32_t baseSkill = 0;        // the skill this one builds on
  std::optional<std::vector<TypeItemData>> nextLevelCost; // cost of the next level (null for an empty cell)
  std::string description;                                // description text
  std::string iconPathFileName;                           // asset path of the icon

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const SkillTableEntry&) const = default;
};
