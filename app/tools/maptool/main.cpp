// maptool: converts readable scene map sources into scene map documents, checks sets of maps and
// answers path queries. See README.md beside this file.

#include "app/tools/maptool/lib/MapChecker.h"
#include "app/tools/maptool/lib/MapPathQuery.h"
#include "app/tools/maptool/lib/MapSourceConverter.h"
#include "engine/core/Log.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfoJson.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* UsageText = "usage:\n"
                                  "  maptool convert <Scene<id>.txt> <out.json>\n"
                                  "  maptool convert-all <source dir> <out dir>\n"
                                  "  maptool check <map.json | folder>...\n"
                                  "  maptool path <map.json> <x0> <y0> <x1> <y1> [--straight-diagonals]\n";

// Exit code 2 stands for a wrong command line; 1 is used when the command was understood but its
// work failed.
int Usage() {
  std::fputs(UsageText, stderr);
  return 2;
}

bool WriteDocument(const SceneInfo& scene, const fs::path& out) {
  std::error_code ec;
  if (out.has_parent_path()) {
    // The error code is not looked at, because a folder that could not be made shows up as a
    // failed stream below.
    fs::create_directories(out.parent_path(), ec);
  }
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << SceneInfoJson::Write(scene);
  if (!file) {
    std::fprintf(stderr, "%s: cannot be written\n", out.string().c_str());
    return false;
  }
  return true;
}

bool ConvertOne(const fs::path& source, const fs::path& out) {
  MapSourceConverter::Result result = MapSourceConverter::ConvertFile(source);
  // Errors go to stderr, one per line. Nothing is written to out unless there is a scene, so an
  // older document survives a failed conversion.
  for (const std::string& error : result.errors) {
    std::fprintf(stderr, "%s\n", error.c_str());
  }
  if (!result.sceneInfo) {
    return false;
  }
  return WriteDocument(*result.sceneInfo, out);
}

// Carries on after a source fails, so one run shows the errors of all of them, and returns 1 if
// any failed.
int ConvertAll(const fs::path& sourceDir, const fs::path& outDir) {
  std::vector<fs::path> sources;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(sourceDir, ec)) {
    if (entry.path().extension() == ".txt" && MapSourceConverter::SceneIdOf(entry.path())) {
      sources.push_back(entry.path());
    }
  }
  if (ec) {
    std::fprintf(stderr, "%s: %s\n", sourceDir.string().c_str(), ec.message().c_str());
    return 1;
  }
  // Directory order is unspecified; sorting makes the output the same each time.
  std::sort(sources.begin(), sources.end());
  bool ok = true;
  for (const fs::path& source : sources) {
    // The name is kept and only the extension changes: Scene7.txt goes to Scene7.json in outDir.
    fs::path out = outDir / source.filename().replace_extension(".json");
    bool converted = ConvertOne(source, out);
    std::printf("%s -> %s%s\n", source.string().c_str(), out.string().c_str(), converted ? "" : " FAILED");
    ok = ok && converted;
  }
  return ok ? 0 : 1;
}

// Accepts the text only if the number uses all of it, so "12a", "1.5" and an empty argument fail,
// as does a value outside int32_t.
bool ParseInt(const char* text, int32_t& value) {
  std::string_view s(text);
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size();
}

int Path(int argc, char** argv) {
  // Seven arguments are the program, the command, the map and four coordinates.
  if (argc < 7) {
    return Usage();
  }
  int32_t c[4];
  for (int i = 0; i < 4; ++i) {
    if (!ParseInt(argv[3 + i], c[i])) {
      std::fprintf(stderr, "'%s' is not a whole number\n", argv[3 + i]);
      return 2;
    }
  }
  // The option is recognised only directly after the coordinates. Without it, corners may be
  // walked.
  bool canWalkCorner = !(argc > 7 && std::string(argv[7]) == "--straight-diagonals");
  std::string error;
  std::unique_ptr<SceneInfo> scene = SceneInfoJson::ReadFile(argv[2], &error);
  if (!scene) {
    return 1; // the reader has said why
  }
  // Takes the start and then the end as a pair. Testing them here gives a clear message where the
  // path finder could only answer "no path".
  for (int i = 0; i < 4; i += 2) {
    if (scene->GetCellInfo(c[i], c[i + 1]) == nullptr) {
      std::fprintf(stderr, "(%d,%d) is not a cell of %s: x runs from 0 to %d, y from 0 to %d\n", c[i],
                   c[i + 1], argv[2], scene->width - 1, scene->height - 1);
      return 1;
    }
  }
  // "no path" is a valid answer to the question, so it also ends with 0.
  std::printf("%s\n", MapPathQuery::Describe(*scene, {c[0], c[1]}, {c[2], c[3]}, canWalkCorner).c_str());
  return 0;
}

int Check(int argc, char** argv) {
  MapChecker checker;
  for (int i = 2; i < argc; ++i) {
    // The result can be ignored: a path that can't be added leaves a problem in the checker, which
    // Check returns with the rest.
    checker.AddPath(argv[i]);
  }
  std::vector<std::string> problems = checker.Check();
  for (const std::string& problem : problems) {
    std::printf("%s\n", problem.c_str());
  }
  std::printf("%zu maps checked, %zu problems\n", checker.MapCount(), problems.size());
  return problems.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
  // The tool prints its own messages; the library's error lines would repeat them.
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  if (argc < 2) {
    return Usage();
  }
  std::string command = argv[1];
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(UsageText, stdout);
    return 0;
  }
  // A known command with the wrong number of arguments matches no branch and ends at the usage
  // text; path counts its arguments itself.
  if (command == "convert" && argc == 4) {
    return ConvertOne(argv[2], argv[3]) ? 0 : 1;
  }
  if (command == "convert-all" && argc == 4) {
    return ConvertAll(argv[2], argv[3]);
  }
  if (command == "check" && argc >= 3) {
    return Check(argc, argv);
  }
  if (command == "path") {
    return Path(argc, argv);
  }
  return Usage();
}
