#pragma once
#include <cstdint>

// Whether a blow may be doubled.
enum class CritMode : int32_t {
  NoCrit = 0,   // never doubles
  CanCrit = 1,  // doubles by chance
  MustCrit = 2, // always doubles
};
