#pragma once
#include "game/Hotfix/GameDocument/Table/SkillTableEntry.h"
#include "game/Hotfix/GamePlay/Skill/SkillState.h"

#include <cstdint>
#include <memory>

// The changing state of one skill: its level, its rows, and its working and cooldown clocks.
class SkillData {
public:
  using Entry = std::shared_ptr<const SkillTableEntry>;

  SkillData() = default;
  SkillData(int32_t skillId, int32_t skillLevel) : id(skillId), level(skillLevel) {}
  virtual ~SkillData() = default;

  int32_t id = 0;             // skill id (a multiple of 1000)
  int32_t level = 0;          // current level
  Entry firstSkillTableEntry; // row id + 0: name, description and icon
  Entry skillTableEntry;      // row id + level: the skill's rules
  Entry nextSkillTableEntry;  // row id + level + 1; none at the top level
  SkillState skillState = SkillState::Ready;
  float lifeTime = 0.0F;          // seconds spent Working in the current cast
  float totalCooldownTime = 0.0F; // length of the cooldown in progress
  float cooldownTime = 0.0F;      // cooldown elapsed
  float leftCooldownTime = 0.0F;  // totalCooldownTime − cooldownTime while cooling
  float cooldownPercent = 0.0F;   // cooldownTime ÷ totalCooldownTime, at most 1

  virtual void Initialize() {}
  // Looks the three rows up again from id and level. The first cooldown lasts the row's full
  // CooldownTime: a player expects a freshly learned skill to cool down as long as it always does.
  virtual void UpdateData();
  // Ready (without announcing it), clocks cleared, the next cooldown as long as the row says.
  virtual void Reset();
  void DeepCopyTo(SkillData& skillData) const;
};
