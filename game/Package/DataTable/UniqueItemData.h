#pragma once

#include <cstdint>

// One bag record named by its unique id.
struct UniqueItemData {
  int64_t uniqueId = 0; // the bag record's unique id
  int32_t id = 0;       // item id
  int64_t count = 0;    // how many

  bool operator==(const UniqueItemData&) const = default;
};
