// contentcheck: checks the game's content before it ships.
//
//   contentcheck [<resources folder>] [--generated <generated resources folder>]
//                [--map-sources <folder>] [--errors-only]
//
// The resources folder defaults to assets/Resources, the map sources to the MapSources folder beside
// it when there is one. Prints one line per finding and exits with 1
// when there is any error (warnings alone exit with 0).

#include "app/tools/contentcheck/core/ContentChecker.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  ContentCheck::ContentChecker::Options options{"assets/Resources", {}, {}};
  bool sourcesGiven = false;
  bool errorsOnly = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--generated" && i + 1 < argc) {
      options.generatedRoot = argv[++i];
    } else if (argument == "--map-sources" && i + 1 < argc) {
      options.mapSourcesRoot = argv[++i];
      sourcesGiven = true;
    } else if (argument == "--errors-only") {
      errorsOnly = true;
    } else if (argument == "--help" || argument == "-h") {
      fmt::print("usage: contentcheck [<resources folder>] [--generated <folder>] [--map-sources <folder>] "
                 "[--errors-only]\n");
      return 0;
    } else if (!argument.empty() && argument[0] != '-') {
      options.resourcesRoot = argument;
    } else {
      fmt::print(stderr, "usage: contentcheck [<resources folder>] [--generated <folder>] [--map-sources "
                         "<folder>] [--errors-only]\n");
      return 2;
    }
  }
  if (!sourcesGiven && std::filesystem::is_directory(options.resourcesRoot.parent_path() / "MapSources")) {
    options.mapSourcesRoot = options.resourcesRoot.parent_path() / "MapSources";
  }
  const ContentCheck::ContentReport report = ContentCheck::ContentChecker::Run(options);
  for (const ContentCheck::Finding& finding : report.Findings()) {
    if (!errorsOnly || finding.severity == ContentCheck::Severity::Error) {
      fmt::print("{}\n", ContentCheck::ContentReport::Format(finding));
    }
  }
  fmt::print("{} error(s), {} warning(s)\n", report.ErrorCount(), report.WarningCount());
  return report.ErrorCount() == 0 ? 0 : 1;
}
