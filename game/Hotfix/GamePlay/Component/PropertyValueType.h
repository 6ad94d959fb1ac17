#pragma once
#include <cstdint>

// The digit of a property id: how its value is meant.
enum class PropertyValueType : int32_t {
  Number = 0,          // a flat amount
  Percent = 1,         // a fraction (0.1 is 10 %)
  MaxValuePercent = 2, // a fraction of the property's maximum
};
