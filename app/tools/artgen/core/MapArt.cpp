/*
 * Writes the JSON node trees of scene maps and of floating effect texts. BuildMaps reads a scene's
 * cell grid, marks the blocked cells, and emits a ground tile per cell, an obstacle per blocked
 * cell and an animated node per door, grouped under a root that carries the map's size. The sprite
 * names it writes must exist in the atlas that BuildTiles draws for the same look, so variant and
 * frame counts have to change in both places together. BuildEffectTexts needs no sprites: it
 * writes two keyframed clips and a text colour for each id that has no document in the resources
 * yet.
 */
#include "app/tools/artgen/core/Atlas.h"
#include "app/tools/artgen/core/Color.h"
#include "app/tools/artgen/core/Generator.h"
#include "app/tools/artgen/core/MiscArt.h"
#include "engine/core/Log.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

namespace ArtGen {

using nlohmann::json;

namespace {

json MapSprite(const std::string& atlas, const std::string& frame, const std::string& layer, int order) {
  return {{"type", "SpriteRenderer"},
          {"fields",
           {{"atlas", atlas},
            {"sprite", frame},
            {"color", {1, 1, 1, 1}},
            {"sortingLayer", layer},
            {"sortingOrder", order}}}};
}

json MapNode(const std::string& name, double x, double y, double scale, json components) {
  return {{"name", name},
          {"transform", {{"position", {x, y, 0}}, {"rotation", {0, 0, 0}}, {"scale", {scale, scale, 1}}}},
          {"components", std::move(components)},
          {"children", json::array()}};
}

json Group(const std::string& name, json children) {
  json group = MapNode(name, 0, 0, 1.0, json::array());
  group["children"] = std::move(children);
  return group;
}

// A missing key, text or a fraction reads as 0, so a cell without "x" counts as column 0 and a
// door without "width" as width 0.
int IntOf(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

} // namespace

bool BuildMaps(const Catalog& catalog, const Looks& looks, const std::filesystem::path& resources,
               const std::filesystem::path& output) {
  bool ok = true;
  for (const auto& [sceneId, paths] : catalog.sceneMaps) {
    const auto& [configPath, mapPath] = paths;
    const auto documentFile = resources / (configPath + ".json");
    std::ifstream in(documentFile);
    // Parsing without exceptions turns a damaged file into a discarded value, which is no object
    // either, so missing and malformed documents end in the same warning. Neither makes the
    // function return false.
    const json doc = in ? json::parse(in, nullptr, false) : json();
    if (!doc.is_object()) {
      Engine::Log::WarningF("artgen: scene {}: no scene map document at {}; its map object is not drawn",
                            sceneId, documentFile.string());
      continue;
    }
    const int width = IntOf(doc, "width"), height = IntOf(doc, "height");
    const SceneLook look = looks.Scene(sceneId);
    const std::string atlas = AtlasBuilder::AssetPath(look.name);
    // One flag per cell, row by row: with width 10, cell (3, 2) is at 3 + 2 * 10 = 23. Clamping to
    // 0 keeps a negative size from becoming a huge unsigned count.
    std::vector<char> blocked(static_cast<size_t>(std::max(0, width * height)), 0);
    if (auto cells = doc.find("cellInfoList"); cells != doc.end() && cells->is_array()) {
      for (const auto& cell : *cells) {
        const int x = IntOf(cell, "x"), y = IntOf(cell, "y");
        // The columns must be checked as well as the index: with width 10, a cell at (10, 2) would
        // otherwise mark index 30, which is cell (0, 3).
        if (x < 0 || y < 0 || x >= width || y >= height)
          continue;
        // A cell counts as blocked just when "walkable" is present and false; cells the document
        // leaves out stay open.
        if (cell.contains("walkable") && cell["walkable"].is_boolean() && !cell["walkable"].get<bool>())
          blocked[static_cast<size_t>(x + y * width)] = 1;
      }
    }
    json ground = json::array(), obstacles = json::array(), doors = json::array();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Hashing the scene id with the coordinates gives a cell the same tile on each run, while
        // the same cell of another scene can differ.
        const uint32_t h =
            HashText(std::to_string(sceneId) + ":" + std::to_string(x) + "," + std::to_string(y));
        // Mostly the plain tile, now and then a variant, so wide fields do not look tiled.
        const int variant = h % 10 < 6 ? 0 : 1 + static_cast<int>(h % 3);
        // A hair larger than a cell so no seam shows between neighbouring tiles.
        ground.push_back(
            MapNode("Ground", x + 0.5, y + 0.5, 1.02,
                    json::array({MapSprite(atlas, "Ground_" + std::to_string(variant), "Ground", 0)})));
        if (blocked[static_cast<size_t>(x + y * width)]) {
          // A house's cells behind its front row are roof.
          const bool roof =
              look.obstacleShape == "wall" && y > 0 && blocked[static_cast<size_t>(x + (y - 1) * width)];
          const std::string piece = (roof ? "Roof_" : "Obstacle_") + std::to_string(h % 3);
          json components = json::array({MapSprite(atlas, piece, "Actor", 0),
                                         {{"type", "StaticDepthController"}, {"fields", json::object()}}});
          // The sprite's pivot is at its bottom centre, so the node stands at the front edge of
          // the cell, not at its middle like the ground tile.
          obstacles.push_back(MapNode("Obstacle", x + 0.5, y + 0.02, 1.0, components));
        }
      }
    }
    if (auto list = doc.find("drooInfoList"); list != doc.end() && list->is_array()) {
      for (const auto& door : *list) {
        // The door is centred over its width: x = 4 and width 3 give 5.5, while a missing or zero
        // width counts as one cell and gives 4.5.
        const double cx = IntOf(door, "x") + std::max(1, IntOf(door, "width")) / 2.0;
        const double cy = IntOf(door, "y") + 0.05;
        json frames = json::array();
        // BuildTiles draws exactly six door frames; at 8 frames a second one turn of the loop
        // takes 0.75 seconds.
        for (int f = 0; f < 6; ++f)
          frames.push_back("Door_" + std::to_string(f));
        json animator = {
            {"type", "Animator"},
            {"fields",
             {{"renderer", ""},
              {"defaultState", "Play"},
              {"clips", json::array({{{"name", "Door"},
                                      {"atlas", atlas},
                                      {"frameRate", 8},
                                      {"loop", true},
                                      {"frames", frames},
                                      {"events", json::array()}}})},
              {"states",
               json::array({{{"name", "Play"}, {"clip", "Door"}, {"flipX", false}, {"speed", 1}}})}}}};
        doors.push_back(MapNode("Door" + std::to_string(IntOf(door, "id")), cx, cy, 1.0,
                                json::array({MapSprite(atlas, "Door_0", "Ground", 1), animator})));
      }
    }
    json controller = {{"type", "MapController"}, {"fields", {{"width", width}, {"height", height}}}};
    json root = MapNode("Scene" + std::to_string(sceneId), 0, 0, 1.0, json::array({controller}));
    root["children"].push_back(Group("Ground", std::move(ground)));
    root["children"].push_back(Group("Obstacles", std::move(obstacles)));
    root["children"].push_back(Group("Doors", std::move(doors)));
    // The write stands before ok in the expression, so the remaining maps are still written after
    // one has failed.
    ok = WriteJson(output / (mapPath + ".json"), root.dump()) && ok;
  }
  return ok;
}

bool BuildEffectTexts(const Catalog& catalog, const std::filesystem::path& resources,
                      const std::filesystem::path& output) {
  bool ok = true;
  for (const auto& [id, path] : catalog.effectTexts) {
    // The test looks in the resources, not in the output, so a text generated by an earlier run is
    // written anew.
    if (std::filesystem::exists(resources / (path + ".json")))
      continue; // authored by hand
    // The colour comes from the id's name: "GreenEffectText0" is green.
    std::array<double, 4> color{1, 1, 1, 1};
    const struct {
      const char* word;
      std::array<double, 4> rgba;
    } colors[] = {{"Green", {0.35, 1, 0.35, 1}}, {"Red", {1, 0.27, 0.22, 1}},   {"Orange", {1, 0.62, 0.1, 1}},
                  {"Blue", {0.4, 0.65, 1, 1}},   {"Yellow", {1, 0.9, 0.25, 1}}, {"White", {1, 1, 1, 1}}};
    // The word must open the id: rfind with position 0 matches at the start alone. An id that
    // opens with none of these words stays white.
    for (const auto& c : colors)
      if (id.rfind(c.word, 0) == 0)
        color = c.rgba;
    // A quick pop, a rise of 1.2 units (up, or up and right), fading over its last part.
    auto rise = [](const std::string& name, double dx) {
      // dx is the sideways distance reached at the end, and the keys take 15, 30, 70 and 100
      // percent of it. With 0.6 the offsets are 0.09, 0.18, 0.42 and 0.6; with 0 the text rises
      // straight.
      return json{
          {"name", name},
          {"frameRate", 10},
          {"loop", false},
          {"frames", json::array()},
          {"length", 0.8},
          {"keys", json::array({{{"time", 0.0}, {"offset", {0, 0}}, {"scale", 0.6}, {"alpha", 1}},
                                {{"time", 0.1}, {"offset", {dx * 0.15, 0.25}}, {"scale", 1.25}, {"alpha", 1}},
                                {{"time", 0.2}, {"offset", {dx * 0.3, 0.4}}, {"scale", 1.0}, {"alpha", 1}},
                                {{"time", 0.5}, {"offset", {dx * 0.7, 0.85}}, {"scale", 1.0}, {"alpha", 1}},
                                {{"time", 0.8}, {"offset", {dx, 1.2}}, {"scale", 0.9}, {"alpha", 0}}})}};
    };
    json riseUp = rise("Rise", 0), riseRight = rise("RiseRight", 0.6);
    // The end event sits on the last key, at 0.8 seconds, when the text has faded out, and its
    // parameter names the state that was playing. A change to the clip's length has to move it
    // too.
    riseUp["events"] = json::array({{{"time", 0.8}, {"channel", "end"}, {"parameter", "ToTop"}}});
    riseRight["events"] = json::array({{{"time", 0.8}, {"channel", "end"}, {"parameter", "ToTopRight"}}});
    // The default state is empty, so this document itself selects neither direction.
    json animator = {{"type", "Animator"},
                     {"fields",
                      {{"defaultState", ""},
                       {"clips", json::array({riseUp, riseRight})},
                       {"states", json::array({{{"name", "ToTop"}, {"clip", "Rise"}},
                                               {{"name", "ToTopRight"}, {"clip", "RiseRight"}}})}}}};
    json view = {{"type", "EffectTextItemView"},
                 {"fields",
                  {{"isPro", false},
                   {"animator", ""},
                   {"color", color},
                   {"fontSize", 40},
                   {"outline", {0, 0, 0, 0.8}}}}};
    json root = MapNode(id, 0, 0, 1.0, json::array({animator, view}));
    ok = WriteJson(output / (path + ".json"), root.dump(1)) && ok;
  }
  return ok;
}

} // namespace ArtGen
