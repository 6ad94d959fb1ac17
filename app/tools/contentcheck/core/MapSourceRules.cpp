/*
 * Converts each readable map source again in memory and compares the result with the JSON document
 * in the resources. Nothing is written: a difference or a missing document is reported with the
 * command to run.
 */
#include "app/tools/contentcheck/core/MapSourceRules.h"

#include "app/tools/maptool/lib/MapSourceConverter.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfoJson.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace ContentCheck {

void MapSourceRules::Run() {
  // Without a sources folder there is nothing to compare, and the check ends with no finding.
  if (!std::filesystem::is_directory(mSources)) {
    return;
  }
  for (const auto& entry : std::filesystem::directory_iterator(mSources)) {
    const std::filesystem::path& grid = entry.path();
    const auto sceneId = MapSourceConverter::SceneIdOf(grid);
    if (grid.extension() != ".txt" || !sceneId)
      continue;
    const std::string where = "MapSources/" + grid.filename().string();
    MapSourceConverter::Result result = MapSourceConverter::ConvertFile(grid);
    for (const std::string& error : result.errors)
      mReport.Error(where, error);
    // Conversion errors and a scene can come together, so the comparison depends on the scene
    // alone.
    if (!result.sceneInfo)
      continue;
    const std::string documentPath = fmt::format("SceneConfig/txt/Scene{}.json", *sceneId);
    std::ifstream document(mResources / documentPath);
    if (!document) {
      mReport.Error(where,
                    fmt::format("there is no converted \"{}\"; run maptool convert-all", documentPath));
      continue;
    }
    // With exceptions turned off, malformed JSON gives a discarded value instead of ending the
    // whole run.
    const nlohmann::json shipped = nlohmann::json::parse(document, nullptr, false);
    const nlohmann::json converted =
        nlohmann::json::parse(SceneInfoJson::Write(*result.sceneInfo), nullptr, false);
    // Compares parsed values, so whitespace and the order of object keys make no difference.
    if (shipped != converted) {
      mReport.Error(documentPath, fmt::format("differs from its source {}; run maptool convert-all "
                                              "assets/MapSources assets/Resources/SceneConfig/txt",
                                              where));
    }
  }
}

} // namespace ContentCheck
