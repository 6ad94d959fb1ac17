#pragma once
#include <cstdint>

// The moments at which skill triggers may fire (the SkillTrigger table's EventType).
enum class SkillTriggerEventType : int32_t {
  BeforeAttack = 0,
  AfterAttack = 1,
  BeforeUnderAttack = 2,
  AfterUnderAttack = 3,
  BeforeCastSkill = 10,
  AfterCastSkill = 11,
  BeforeUnderSkill = 12,
  AfterUnderSkill = 13,
  BeforeDead = 14,
  KillEnemy = 15,
  IntervalTrigger = 20,
  Max = 21,
};
