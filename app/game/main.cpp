/*
 * Parses the command line into GameOptions and runs a GameRunner with them, whose result is the
 * exit code; unusable options end with 2, a request for help with 0.
 */
#include "app/game/runner/GameOptions.h"
#include "app/game/runner/GameRunner.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string error;
  std::optional<GameOptions> options = GameOptions::Parse(arguments, error);
  if (!options) {
    std::fprintf(stderr, "game: %s\n%s", error.c_str(), GameOptions::Usage());
    return 2;
  }
  if (options->help) {
    std::fputs(GameOptions::Usage(), stdout);
    return 0;
  }
  std::error_code ec;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    // Without a readable /proc link, argv[0] is taken relative to the working directory.
    executable = std::filesystem::absolute(argv[0], ec);
  }
  return GameRunner(std::move(*options), executable).Run();
}
