#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

// Numbers read from the saved game held to the range the tables allow. The record's digest
// says the file is what the game wrote, not that the game ever wrote such a number (an edited
// or a downloaded record): a value outside its range is logged as an error, with the record's
// member, the value and the range, and the nearest bound is used. Nothing else of the record
// is lost, and no arithmetic on it (a level + 1, a count + 1) can overflow afterwards.
namespace SavedRange {

template <class Int> Int Clamp(Int value, Int low, Int high, std::string_view member) {
  if (value < low || value > high) {
    const Int used = std::clamp(value, low, high);
    Engine::Log::ErrorF("The saved game's {} is {}, outside {} … {}; {} is used", member, value, low, high,
                        used);
    return used;
  }
  return value;
}

// The largest `id` of a table's rows (levels are row ids), or `fallback` without rows.
template <class Table> int32_t HighestId(const Table& table, int32_t fallback) {
  int32_t highest = std::numeric_limits<int32_t>::min();
  for (const auto& entry : table.GetEntryList()) {
    highest = std::max(highest, entry->id);
  }
  return highest == std::numeric_limits<int32_t>::min() ? fallback : highest;
}

// a + b, held at the 64-bit bounds instead of wrapping.
inline int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  return sum;
}

// The most of one item a bag record holds: far beyond play, far below any overflow.
inline constexpr int64_t MaxItemCount = 1'000'000'000'000'000;

} // namespace SavedRange
