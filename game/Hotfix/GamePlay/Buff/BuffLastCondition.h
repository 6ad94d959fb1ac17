#pragma once
#include <cstdint>

// How long a buff lasts (the Buff table's LastType).
enum class BuffLastCondition : int32_t {
  Once = 0,    // applies at attach and ends
  Count = 1,   // applies Content times, TriggerInterval apart
  Time = 2,    // lasts LifeTime seconds, applying every TriggerInterval (or once at attach for −1)
  Forever = 3, // until detached
};
