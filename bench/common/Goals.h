#pragma once

#include <functional>
#include <map>
#include <string>

// A benchmark binary registers its performance goals, then calls RunWithGoals
// from main. After the benchmarks ran, one line per goal is printed:
//   GOAL <name>: <measured> (target <target>)
// and the process exits non-zero when a goal is missed only if
// TARN_BENCH_STRICT=1 (benchmarks inform; they do not gate the tests).
namespace Bench {

// Real time per iteration in nanoseconds, keyed by the benchmark's full name; and each counter a
// benchmark sets, keyed by "<full name>:<counter>".
using Results = std::map<std::string, double>;

struct Goal {
  std::string name;
  std::string target;                            // shown as written, e.g. ">= 5"
  std::function<double(const Results&)> measure; // the measured ratio or value
  std::function<bool(double)> met;
};

void AddGoal(Goal goal);
// baseline time / ours time, which must be at least `minimum`.
void AddSpeedupGoal(const std::string& name, const std::string& baseline, const std::string& ours,
                    double minimum);
// ours time / baseline time, which must be at most `maximum`.
void AddSlowdownGoal(const std::string& name, const std::string& ours, const std::string& baseline,
                     double maximum);

int RunWithGoals(int argc, char** argv);

} // namespace Bench
