#pragma once

#include <utility>

// A mutable key and value, the pair of many table cells (item id and count,
// property id and value, ...).
template <class K, class V> class DataPair {
public:
  K key{};
  V value{};

  DataPair() = default;
  DataPair(K k, V v) : key(std::move(k)), value(std::move(v)) {}

  const K& Key() const { return key; }
  void SetKey(K k) { key = std::move(k); }
  const V& Value() const { return value; }
  void SetValue(V v) { value = std::move(v); }

  DataPair Clone() const { return *this; }

  bool operator==(const DataPair&) const = default;
};
