#pragma once

#include <cstdint>

// An item drop with its chance. Cell form "posibility,type,id,count".
struct RandomItemData {
  float posibility = 0; // chance from 0 to 1
  int32_t type = 0;     // item type
  int32_t id = 0;       // item id
  int32_t count = 0;    // how many

  bool operator==(const RandomItemData&) const = default;
};
