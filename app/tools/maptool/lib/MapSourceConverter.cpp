/*
 * Builds a SceneInfo from a text grid and an optional JSON side file. ConvertFile reads both files
 * and hands their texts to Convert, which has ParseGrid make the cells, reads the points and then
 * moves the cells into the points' scene. Errors are gathered in the Result, and sceneInfo stays
 * null whenever there is one, so callers can test either.
 */
#include "app/tools/maptool/lib/MapSourceConverter.h"

#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfoJson.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// Binary mode leaves line ends as they are; ParseGrid strips the carriage returns. An empty file
// gives an empty text and still counts as read.
bool ReadText(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return false;
  }
  std::ostringstream out;
  out << in.rdbuf();
  text = out.str();
  return true;
}

} // namespace

MapSourceConverter::Result MapSourceConverter::ParseGrid(std::string_view gridText,
                                                         std::string_view gridPath) {
  Result result;
  // The line number is kept because skipped comment lines make a row's position differ from its
  // line in the file. The text views point into gridText and must not outlive it.
  struct Row {
    std::string_view text;
    int lineNumber;
  };
  std::vector<Row> rows;
  int lineNumber = 0;
  size_t begin = 0;
  while (begin < gridText.size()) {
    size_t end = gridText.find('\n', begin);
    std::string_view line =
        gridText.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
    begin = end == std::string_view::npos ? gridText.size() : end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    if (!line.empty() && line.front() == ';') {
      continue;
    }
    rows.push_back({line, lineNumber});
  }
  // Empty lines at the end are dropped, but one further up stays a row and fails the length test.
  // As the last row is then never empty, a grid without errors is at least one cell wide.
  while (!rows.empty() && rows.back().text.empty()) {
    rows.pop_back();
  }
  if (rows.empty()) {
    result.errors.push_back(
        fmt::format("{}: the grid has no rows ('.' walkable, '#' blocked, top row first)", gridPath));
    return result;
  }
  auto width = static_cast<int32_t>(rows.front().text.size());
  auto height = static_cast<int32_t>(rows.size());
  // Goes through all rows before giving up, so that one run shows every bad row and cell. Columns
  // in messages count from 1.
  for (const Row& row : rows) {
    if (static_cast<int32_t>(row.text.size()) != width) {
      result.errors.push_back(
          fmt::format("{}:{}: the row is {} cells long, the first row {}; every row needs the "
                      "same length",
                      gridPath, row.lineNumber, row.text.size(), width));
    }
    for (size_t column = 0; column < row.text.size(); ++column) {
      char c = row.text[column];
      if (c != '.' && c != '#') {
        result.errors.push_back(
            fmt::format("{}:{}:{}: unknown cell '{}' (expected '.' walkable or '#' blocked)", gridPath,
                        row.lineNumber, column + 1, c));
      }
    }
  }
  if (!result.errors.empty()) {
    return result;
  }
  auto scene = std::make_unique<SceneInfo>();
  scene->width = width;
  scene->height = height;
  scene->cellInfoList.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int32_t y = 0; y < height; ++y) {
    // The file starts with the top row, while y = 0 is the bottom one. With 3 rows, y = 0 takes
    // the last row and y = 2 the first.
    std::string_view line = rows[static_cast<size_t>(height - 1 - y)].text;
    for (int32_t x = 0; x < width; ++x) {
      CellInfo& cell = scene->cellInfoList[static_cast<size_t>(scene->GetIndex(x, y))];
      cell.x = x;
      cell.y = y;
      cell.walkable = line[static_cast<size_t>(x)] == '.';
    }
  }
  result.sceneInfo = std::move(scene);
  return result;
}

MapSourceConverter::Result MapSourceConverter::Convert(std::string_view gridText, std::string_view gridPath,
                                                       std::string_view pointsText,
                                                       std::string_view pointsPath) {
  Result grid = ParseGrid(gridText, gridPath);
  // Grid errors are returned before the side file is looked at. An empty side text means there is
  // nothing to merge.
  if (!grid.sceneInfo || pointsText.empty()) {
    return grid;
  }
  Result result;
  try {
    nlohmann::json root = nlohmann::json::parse(pointsText);
    // These three values are overwritten from the grid below, so a side file that sets them would
    // be ignored without a word. The text is parsed here just for this test and once more by
    // SceneInfoJson::Read.
    for (const char* key : {"width", "height", "cellInfoList"}) {
      if (root.is_object() && root.contains(key)) {
        result.errors.push_back(fmt::format(
            "{}: \"{}\" comes from the grid file; remove it from the side file", pointsPath, key));
      }
    }
  } catch (const nlohmann::json::parse_error& e) {
    result.errors.push_back(fmt::format("{}: {}", pointsPath, e.what()));
    return result;
  }
  if (!result.errors.empty()) {
    return result;
  }
  SceneInfoJson::Options options;
  options.rejectUnknownKeys = true;
  options.authoringDefaults = true;
  // The side file can't be a whole document, since the keys refused above are part of one.
  options.partial = true;
  std::string error;
  std::unique_ptr<SceneInfo> points = SceneInfoJson::Read(pointsText, pointsPath, options, &error);
  if (!points) {
    result.errors.push_back(error);
    return result;
  }
  // The points' scene is the one that is returned, so the grid's size and cells go into it. The
  // cells are moved, which leaves grid without them.
  points->width = grid.sceneInfo->width;
  points->height = grid.sceneInfo->height;
  points->cellInfoList = std::move(grid.sceneInfo->cellInfoList);
  // Has to wait until the grid is merged in, because only now is the scene complete.
  if (std::string limit = SceneInfoJson::CheckLimits(*points); !limit.empty()) {
    result.errors.push_back(fmt::format("{}: {}", pointsPath, limit));
    return result;
  }
  result.sceneInfo = std::move(points);
  return result;
}

MapSourceConverter::Result MapSourceConverter::ConvertFile(const std::filesystem::path& gridPath) {
  std::string gridText;
  if (!ReadText(gridPath, gridText)) {
    Result result;
    result.errors.push_back(fmt::format("{}: cannot be read", gridPath.string()));
    return result;
  }
  std::filesystem::path pointsPath = PointsPathFor(gridPath);
  std::string pointsText;
  // A side file that doesn't exist is fine and leaves pointsText empty; one that exists but can't
  // be read is an error, so points are not dropped unnoticed.
  if (std::filesystem::exists(pointsPath) && !ReadText(pointsPath, pointsText)) {
    Result result;
    result.errors.push_back(fmt::format("{}: cannot be read", pointsPath.string()));
    return result;
  }
  return Convert(gridText, gridPath.string(), pointsText, pointsPath.string());
}

std::filesystem::path MapSourceConverter::PointsPathFor(const std::filesystem::path& gridPath) {
  std::filesystem::path points = gridPath;
  // Replaces the last extension only: Scene12.txt becomes Scene12.points.json.
  points.replace_extension(".points.json");
  return points;
}

std::optional<int32_t> MapSourceConverter::SceneIdOf(const std::filesystem::path& path) {
  std::string name = path.filename().string();
  constexpr std::string_view prefix = "Scene";
  if (name.rfind(prefix, 0) != 0) {
    return std::nullopt;
  }
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  int32_t id = 0;
  auto [end, ec] = std::from_chars(first, last, id);
  // The number must end the name or be followed by a dot. Scene12.points.json gives 12, while
  // Scene.json, Scene12b.json and a number too large for int32_t give none.
  if (ec != std::errc() || end == first || (end != last && *end != '.')) {
    return std::nullopt;
  }
  return id;
}
