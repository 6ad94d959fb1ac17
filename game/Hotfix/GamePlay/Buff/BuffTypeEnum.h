#pragma once
#include <cstdint>

// The class of a buff (the Buff table's ClassType).
enum class BuffTypeEnum : int32_t {
  PropertyBuff = 0,
  Poison = 1,
  Shield = 2,
  Hide = 3,
  Repel = 4,
};
