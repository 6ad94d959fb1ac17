#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A picture of a long automatic run for the balance notes: one panel per measure (level, gold,
// stamina, kills per minute) over the run's minutes, drawn into a PNG.
class BalanceChart {
public:
  struct Series {
    std::string name;           // the panel's label
    std::vector<double> values; // one per minute, from minute 1
  };

  // False, with the reason logged, when the picture cannot be drawn or written.
  static bool Write(const std::filesystem::path& file, const std::string& title,
                    const std::vector<Series>& series);
};
