#pragma once
#include <cstdint>

// What a skill is good for (the Skill table's UseType); the automatic fight decides by it when a
// skill is worth casting. The skill's behaviour comes from its class, not from this.
enum class SkillUseType : int32_t {
  SingleRestore = 100,
  SingleAttack = 110,
  SinglePoison = 120,
  Summon = 130,
  SingleHide = 140,
  SingleShield = 150,
  AreaRepel = 200,
  DirectionAttack = 210,
  AreaAttack = 220,
};
