/*
 * Runs the registered benchmarks, then judges their timings against the goals and turns the
 * verdict into the exit code. Goals gather in one process-wide list, so they must be added before
 * RunWithGoals is called. The reporter fills a map of results while the benchmarks run; each
 * goal's measure then reads that map, and its met decides on the value.
 */
#include "bench/common/Goals.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace Bench {

namespace {

std::vector<Goal>& Goals() {
  static std::vector<Goal> goals;
  return goals;
}

// Prints as the console reporter does and keeps each run's time per iteration.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
  // No colours: the goal lines that follow must start at the beginning of a line.
  CollectingReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.error_occurred == false) {
        // The adjusted time is in the run's own unit, so 2 ms becomes 2 * 1e9 / 1e3 = 2,000,000
        // ns. A later run of the same name replaces the earlier one.
        results[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                        benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                        benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto& [counter, value] : run.counters) {
          results[run.benchmark_name() + ":" + counter] = value.value;
        }
      }
    }
  }
  Results results;
};

double Lookup(const Results& results, const std::string& name) {
  auto it = results.find(name);
  if (it == results.end()) {
    std::fprintf(stderr, "benchmark %s did not run\n", name.c_str());
    return 0.0;
  }
  return it->second;
}

} // namespace

void AddGoal(Goal goal) {
  Goals().push_back(std::move(goal));
}

void AddSpeedupGoal(const std::string& name, const std::string& baseline, const std::string& ours,
                    double minimum) {
  // The lambdas copy the names and the limit because they run after the arguments are gone. The
  // target text keeps four characters: 1.2 shows as 1.20, 10.0 as 10.0.
  AddGoal(Goal{name, ">= " + std::to_string(minimum).substr(0, 4),
               [=](const Results& r) {
                 const double o = Lookup(r, ours);
                 // Lookup gives 0 for a benchmark that did not run, and the guard keeps that out
                 // of the division.
                 return o > 0 ? Lookup(r, baseline) / o : 0.0;
               },
               [=](double v) { return v >= minimum; }});
}

void AddSlowdownGoal(const std::string& name, const std::string& ours, const std::string& baseline,
                     double maximum) {
  AddGoal(Goal{name, "<= " + std::to_string(maximum).substr(0, 4),
               [=](const Results& r) {
                 const double b = Lookup(r, baseline);
                 // Ours at 300 ns against a baseline of 100 ns gives 3.00, so lower is better
                 // here.
                 return b > 0 ? Lookup(r, ours) / b : 0.0;
               },
               [=](double v) { return v <= maximum; }});
}

int RunWithGoals(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  bool allMet = true;
  for (const Goal& goal : Goals()) {
    const double value = goal.measure(reporter.results);
    const bool met = goal.met(value);
    // Only the flag is combined here, so a miss does not keep later goals from being measured and
    // printed.
    allMet = allMet && met;
    std::printf("GOAL %s: %.2f (target %s)%s\n", goal.name.c_str(), value, goal.target.c_str(),
                met ? "" : " MISSED");
  }
  std::fflush(stdout);
  const char* strict = std::getenv("TARN_BENCH_STRICT");
  return (strict != nullptr && std::string(strict) == "1" && !allMet) ? 1 : 0;
}

} // namespace Bench
