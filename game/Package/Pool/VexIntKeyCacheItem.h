#pragma once

#include <cstdint>

// An entry of an integer-keyed pool.
template <class T> struct VexIntKeyCacheItem {
  int32_t key = 0;
  T objectValue{};
};
