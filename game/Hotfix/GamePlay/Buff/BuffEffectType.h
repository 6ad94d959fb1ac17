#pragma once
#include <cstdint>

// Whether a buff helps or harms its bearer (the Buff table's EffectType).
enum class BuffEffectType : int32_t {
  Buff = 0,
  Debuff = 1,
};
