#pragma once

#include <chrono>
#include <cstdint>

// A numbered time window. Cell form "id:start-end", each time written
// "year,month,day,hour,minute,second".
struct TimeQuantum {
  using DateTime = std::chrono::sys_seconds;
  // The zero date-time, 1 January of year 1, 00:00:00.
  static constexpr DateTime ZeroDateTime{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};

  int32_t id = 0;                        // window number
  DateTime startDateTime = ZeroDateTime; // window start
  DateTime endDateTime = ZeroDateTime;   // window end

  bool operator==(const TimeQuantum&) const = default;
};
