#pragma once

#include <cstdint>

// A weighted item choice without item type. Cell form "weight,id,count".
struct WeightItemData {
  int32_t index = 0;       // position of its group in the cell
  int32_t weight = 0;      // relative chance
  int32_t id = 0;          // item id
  int32_t count = 0;       // how many
  int32_t startWeight = 0; // first draw that selects it
  int32_t endWeight = 0;   // first draw past it

  bool IsInRange(int32_t randomWeight) const {
    return startWeight <= randomWeight && randomWeight < endWeight;
  }
  bool operator==(const WeightItemData&) const = default;
};
