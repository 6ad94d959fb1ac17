// The game as a player starts it, as a separate process: from launch to the login screen ready
// (tables loaded, the enter button shown), against the bare launch and exit of the same program;
// and the peak memory of ten minutes of automatic play, against a start-up that stays on the
// login screen.

#include "bench/common/Goals.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path GameBinary() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "game";
}

fs::path Scratch() {
  return fs::temp_directory_path() / ("tarn-startup-bench-" + std::to_string(::getpid()));
}

struct Run {
  std::string output;
  double peakRssMb = 0.0;
  int exitCode = -1;
};

// Runs the game with a fresh saved-games folder; its output and its peak resident memory.
Run RunGame(const std::string& arguments) {
  const fs::path folder = Scratch();
  fs::remove_all(folder);
  fs::create_directories(folder / "persistent");
  const fs::path out = folder / "out.txt";
  Run run;
  const pid_t child = ::fork();
  if (child == 0) {
    const std::string command = "exec env -u DISPLAY -u WAYLAND_DISPLAY '" + GameBinary().string() + "' " +
                                arguments + " --persistent '" + (folder / "persistent").string() + "' >'" +
                                out.string() + "' 2>&1 </dev/null";
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
  std::ifstream in(out);
  run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

// The milliseconds of the game's "Login screen ready … ms after launch" line, or -1.
double LoginReadyMs(const std::string& output) {
  static const std::regex line(R"(Login screen ready ([0-9.]+) ms after launch)");
  std::smatch match;
  return std::regex_search(output, match, line) ? std::stod(match[1].str()) : -1.0;
}

void BM_LaunchToLogin(benchmark::State& state) {
  double total = 0.0;
  for (auto _ : state) {
    const Run run = RunGame("--headless --seconds 4");
    const double ms = LoginReadyMs(run.output);
    if (run.exitCode != 0 || ms < 0.0) {
      state.SkipWithError("the login screen did not get ready");
      return;
    }
    total += ms;
  }
  state.counters["loginMs"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LaunchToLogin)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the same program started and stopped after its first frame.
void BM_LaunchAndExit(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunGame("--headless --seconds 0.02").exitCode);
  }
}
BENCHMARK(BM_LaunchAndExit)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AutoplayPeakRss(benchmark::State& state) {
  for (auto _ : state) {
    const Run run = RunGame("--headless --autoplay --seconds 600 --seed 7");
    if (run.exitCode != 0) {
      state.SkipWithError("the automatic run failed");
      return;
    }
    state.counters["peakRssMb"] = run.peakRssMb;
  }
}
BENCHMARK(BM_AutoplayPeakRss)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the start-up alone, waiting on the login screen for as long.
void BM_LoginScreenPeakRss(benchmark::State& state) {
  for (auto _ : state) {
    state.counters["peakRssMb"] = RunGame("--headless --seconds 600").peakRssMb;
  }
}
BENCHMARK(BM_LoginScreenPeakRss)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

double Counter(const Bench::Results& results, const std::string& name) {
  const auto it = results.find(name);
  return it == results.end() ? 1e9 : it->second;
}

} // namespace

int main(int argc, char** argv) {
  Bench::AddGoal(Bench::Goal{
      "launch-to-login-ms", "< 500",
      [](const Bench::Results& r) { return Counter(r, "BM_LaunchToLogin/iterations:5/real_time:loginMs"); },
      [](double ms) { return ms < 500.0; }});
  Bench::AddGoal(Bench::Goal{"autoplay-peak-rss-mb", "< 100",
                             [](const Bench::Results& r) {
                               return Counter(r, "BM_AutoplayPeakRss/iterations:1/real_time:peakRssMb");
                             },
                             [](double mb) { return mb < 100.0; }});
  const int result = Bench::RunWithGoals(argc, argv);
  std::error_code ignored;
  fs::remove_all(Scratch(), ignored);
  return result;
}
