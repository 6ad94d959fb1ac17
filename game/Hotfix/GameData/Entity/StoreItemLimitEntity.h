#pragma once

#include <cstdint>

// How many of one good of a store page were bought.
class StoreItemLimitEntity {
public:
  int32_t storePageId = 0; // the page the good belongs to
  int32_t storeItemId = 0; // the StoreItem row id
  int32_t boughtCount = 0; // purchases so far, counted against the good's limit

  bool operator==(const StoreItemLimitEntity&) const = default;
};
