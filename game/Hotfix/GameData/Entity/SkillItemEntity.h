#pragma once

#include <cstdint>

// One learnt skill.
class SkillItemEntity {
public:
  int32_t id = 0;      // the skill kind (a Skill row id without its level)
  int32_t level = 0;   // the learnt level
  bool isUsing = true; // whether the skill is in use; true on creation

  bool operator==(const SkillItemEntity&) const = default;
};
