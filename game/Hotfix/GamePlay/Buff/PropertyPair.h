#pragma once
#include <cstdint>

// One property change of a buff's content.
class PropertyPair {
public:
  int32_t id = 0;     // property id (type + value kind)
  float value = 0.0F; // the table value, meant as the id's value kind says
};
