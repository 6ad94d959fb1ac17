#pragma once

#include <string>

// An entry of a text-keyed pool.
template <class T> struct VexStringKeyCacheItem {
  std::string key;
  T objectValue{};
};
