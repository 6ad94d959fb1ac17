#pragma once
#include <cstdint>

// The element of a blow or a fighter; carried on messages, never consulted by the resolution.
enum class ElementType : int32_t {
  None = 0,
  Element = 1,
  Dark = 2,
  Light = 3,
};
