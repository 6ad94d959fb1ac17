// contactsheet: one picture of the generated art, for reviewing looks at a glance.
//   contactsheet --resources <generated resources root> --output <png> [--map Scene1]
// Every model in each of its states and the five drawn views, then the scene tiles, bullets,
// effects, icons and the interface skin.

#include "engine/core/Log.h"

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int SheetWidth = 1920;
constexpr int Margin = 12;

// A frame's rectangle in pixels within the atlas image, measured from the top left.
struct Frame {
  int x, y, w, h;
};

// The image is a plain cairo pointer that the struct does not free, so whoever loads an atlas
// destroys it. The map sorts by name, hence the separate list that keeps the document's order.
struct Atlas {
  cairo_surface_t* image = nullptr;
  std::map<std::string, Frame> frames;
  std::vector<std::string> order; // frame names as listed
};

bool LoadAtlas(const fs::path& json, Atlas& atlas) {
  std::ifstream in(json);
  auto doc = nlohmann::json::parse(in, nullptr, false);
  // A file that cannot be opened ends up here too, since an empty stream does not parse.
  if (doc.is_discarded())
    return false;
  // The image is looked up beside the JSON file; with no "image" entry, Model51001.json leads to
  // Model51001.png.
  const fs::path png = json.parent_path() / doc.value("image", json.stem().string() + ".png");
  atlas.image = cairo_image_surface_create_from_png(png.c_str());
  if (cairo_surface_status(atlas.image) != CAIRO_STATUS_SUCCESS)
    return false;
  for (const auto& f : doc["frames"]) {
    const std::string name = f["name"];
    atlas.frames[name] = {f["x"], f["y"], f["w"], f["h"]};
    atlas.order.push_back(name);
  }
  return true;
}

// Draws a frame scaled to fit a box whose top-left is (x, y).
void DrawFrame(cairo_t* cr, const Atlas& atlas, const std::string& name, double x, double y, double box) {
  auto it = atlas.frames.find(name);
  if (it == atlas.frames.end())
    return;
  const Frame& f = it->second;
  // The smaller ratio keeps the proportions: a 100 by 50 frame in a box of 56 is scaled by 0.56 to
  // 56 by 28, then moved down 14 to sit in the middle.
  const double scale = std::min(box / f.w, box / f.h);
  cairo_save(cr);
  cairo_translate(cr, x + (box - f.w * scale) / 2, y + (box - f.h * scale) / 2);
  cairo_scale(cr, scale, scale);
  cairo_rectangle(cr, 0, 0, f.w, f.h);
  cairo_clip(cr);
  // The whole atlas image is shifted so that the frame's corner falls on the origin; the clip set
  // just before keeps neighbouring frames out of the picture.
  cairo_set_source_surface(cr, atlas.image, -f.x, -f.y);
  cairo_paint(cr);
  cairo_restore(cr);
}

// The y given is the text's baseline, not its top.
void Label(cairo_t* cr, const std::string& text, double x, double y, double size) {
  cairo_set_source_rgb(cr, 0.9, 0.9, 0.92);
  cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

// The frame that shows a state best: the blow of an attack, the release of a cast, the fall.
int KeyFrame(const std::string& state) {
  // These numbers become the suffix of a sprite name, as in "Attack_Down_3", so each must stay
  // below the state's frame count. If the atlas has no such name, main leaves that cell empty.
  if (state == "Attack")
    return 3;
  if (state == "Skill")
    return 4;
  if (state == "Die")
    return 5;
  if (state == "Move")
    return 1;
  if (state == "Hit")
    return 0;
  return 0;
}

// Draws a map prefab (Prefab/Map/<name>) at `cell` pixels per cell: ground, then obstacles
// from the top row down so lower ones overlap higher ones, then doors.
int DrawMap(const fs::path& resources, const std::string& mapName, const fs::path& output, double cell) {
  std::ifstream in(resources / "Prefab/Map" / (mapName + ".json"));
  auto map = nlohmann::json::parse(in, nullptr, false);
  if (map.is_discarded()) {
    Engine::Log::ErrorF("contactsheet: no map prefab {}", mapName);
    return 1;
  }
  // The picture's size comes from the MapController component, in cells; each is multiplied by
  // `cell` to give pixels.
  int width = 0, height = 0;
  for (const auto& c : map["components"])
    if (c["type"] == "MapController") {
      width = c["fields"].value("width", 0);
      height = c["fields"].value("height", 0);
    }
  // Each atlas is loaded once and shared by the nodes that use it. One that fails to load stays
  // here with no frames, so it is neither tried again nor drawn.
  std::map<std::string, Atlas> atlases;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width * cell),
                                                      static_cast<int>(height * cell));
  cairo_t* cr = cairo_create(sheet);
  for (const auto& group : map["children"]) {
    // Pointers let the nodes be sorted without copying JSON; they hold because the document is not
    // changed while drawing. Sorting stays within a group, so the order of the groups decides
    // which layer covers which.
    std::vector<const nlohmann::json*> nodes;
    for (const auto& node : group["children"])
      nodes.push_back(&node);
    // A larger y is further up the map and is drawn first. The stable sort keeps nodes of equal y
    // in document order.
    std::stable_sort(nodes.begin(), nodes.end(), [](const nlohmann::json* a, const nlohmann::json* b) {
      return (*a)["transform"]["position"][1].get<double>() > (*b)["transform"]["position"][1].get<double>();
    });
    for (const auto* node : nodes) {
      for (const auto& c : (*node)["components"]) {
        if (c["type"] != "SpriteRenderer")
          continue;
        const std::string atlasPath = c["fields"]["atlas"];
        auto it = atlases.find(atlasPath);
        if (it == atlases.end()) {
          it = atlases.emplace(atlasPath, Atlas{}).first;
          LoadAtlas(resources / (atlasPath + ".json"), it->second);
        }
        const Atlas& atlas = it->second;
        auto frame = atlas.frames.find(c["fields"]["sprite"].get<std::string>());
        if (frame == atlas.frames.end() || atlas.image == nullptr)
          continue;
        const Frame& f = frame->second;
        const double x = (*node)["transform"]["position"][0].get<double>();
        const double y = (*node)["transform"]["position"][1].get<double>();
        // Ground is centred on its position, while other nodes stand on it with their bottom edge.
        const bool bottomPivot = (*node)["name"] != "Ground";
        // Art is taken at 100 pixels per cell, so a cell of 25 gives a scale of 0.25.
        const double scale = cell / 100.0;
        const double left = x * cell - f.w * scale / 2;
        // Map y grows upward and the picture's downward. With height 20, y 3 and cell 25, the
        // position lies at pixel 425; a frame 100 high is drawn 25 high, so its top is at 400, or
        // 412.5 for ground.
        const double top = (height - y) * cell - (bottomPivot ? f.h * scale : f.h * scale / 2);
        cairo_save(cr);
        cairo_translate(cr, left, top);
        cairo_scale(cr, scale, scale);
        cairo_rectangle(cr, 0, 0, f.w, f.h);
        cairo_clip(cr);
        cairo_set_source_surface(cr, atlas.image, -f.x, -f.y);
        cairo_paint(cr);
        cairo_restore(cr);
      }
    }
  }
  cairo_destroy(cr);
  const auto status = cairo_surface_write_to_png(sheet, output.c_str());
  cairo_surface_destroy(sheet);
  // The atlas images are freed last, once the sheet that was painted from them is finished.
  for (auto& [path, atlas] : atlases)
    if (atlas.image)
      cairo_surface_destroy(atlas.image);
  return status == CAIRO_STATUS_SUCCESS ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
  fs::path resources, output = "docs/contact-sheet.png";
  std::string mapName;
  // Options are read in pairs of key and value; an unknown key is passed over together with its
  // value.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--resources")
      resources = argv[i + 1];
    else if (key == "--output")
      output = argv[i + 1];
    else if (key == "--map")
      mapName = argv[i + 1];
  }
  if (resources.empty()) {
    Engine::Log::Error("contactsheet: --resources <generated resources root> is required");
    return 2;
  }
  // With a map name the model sheet is skipped, and DrawMap's result becomes the exit code.
  if (!mapName.empty())
    return DrawMap(resources, mapName, output, 25);
  const fs::path atlasFolder = resources / "Atlas";
  std::vector<fs::path> models;
  for (const auto& entry : fs::directory_iterator(atlasFolder))
    if (entry.path().extension() == ".json" && entry.path().stem().string().rfind("Model", 0) == 0)
      models.push_back(entry.path());
  // Directory order is unspecified, so sorting keeps the sheet's layout the same from run to run.
  std::sort(models.begin(), models.end());

  const char* states[] = {"Idle", "Move", "Attack", "Skill", "Hit", "Die"};
  const char* views[] = {"Down", "DownRight", "Right", "UpRight", "Up"};
  const int thumb = 56;
  const int modelRow = thumb + 6;
  const int columnsPerModel = 1;
  const int modelWidth = (SheetWidth - Margin * 3) / columnsPerModel;
  // Rounds up, so that a partly filled last row would still get its space if there were more
  // columns.
  const int modelRows = static_cast<int>((models.size() + columnsPerModel - 1) / columnsPerModel);
  // Ten models take 620 pixels, which puts the strips at 682 and makes the sheet 1442 high.
  const int tilesTop = Margin + 30 + modelRows * modelRow + 20;
  // The eleven strips at the end share these 760 pixels. With one row each they take 686, and each
  // wrapped row adds its box size plus 4, so adding strips or enlarging boxes means revisiting
  // this number.
  const int height = tilesTop + 760;

  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, SheetWidth, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
  cairo_paint(cr);
  Label(cr, "Models: Idle, Move, Attack, Skill, Hit, Die  ×  Down, DownRight, Right, UpRight, Up", Margin, 28,
        20);

  for (size_t m = 0; m < models.size(); ++m) {
    Atlas atlas;
    if (!LoadAtlas(models[m], atlas))
      continue;
    const double x0 = Margin + static_cast<double>(m % columnsPerModel) * (modelWidth + Margin);
    const double y0 = Margin + 40 + static_cast<double>(m / columnsPerModel) * modelRow;
    // The file filter above guarantees the five letters of "Model" that are cut off here.
    Label(cr, models[m].stem().string().substr(5), x0, y0 + thumb / 2.0 + 5, 14);
    double x = x0 + 50;
    for (const char* state : states) {
      for (const char* view : views) {
        const std::string name = std::string(state) + "_" + view + "_" + std::to_string(KeyFrame(state));
        if (atlas.frames.count(name)) {
          cairo_set_source_rgb(cr, 0.22, 0.24, 0.28);
          cairo_rectangle(cr, x, y0, thumb, thumb);
          cairo_fill(cr);
          DrawFrame(cr, atlas, name, x, y0, thumb);
        }
        // Moves on even if nothing was drawn, so states and views stay in line from model to
        // model.
        x += thumb + 1;
      }
      x += 4;
    }
    cairo_surface_destroy(atlas.image);
  }

  // Scene tiles, then every frame of the shared atlases, in rows.
  double y = tilesTop;
  // Draws one atlas as a labelled strip and moves the shared y below it. An atlas that does not
  // load leaves y alone, so no gap appears.
  auto strip = [&](const std::string& atlasName, double box, size_t limit) {
    Atlas atlas;
    if (!LoadAtlas(atlasFolder / (atlasName + ".json"), atlas))
      return;
    Label(cr, atlasName, Margin, y + box / 2 + 5, 14);
    double x = Margin + 90;
    size_t shown = 0;
    for (const auto& name : atlas.order) {
      if (shown++ >= limit)
        break;
      // Wraps before a frame would cross the right margin: boxes of 56 start at 102 and step by
      // 60, which gives 30 to a row.
      if (x + box > SheetWidth - Margin) {
        x = Margin + 90;
        y += box + 4;
      }
      DrawFrame(cr, atlas, name, x, y, box);
      x += box + 4;
    }
    y += box + 10;
    cairo_surface_destroy(atlas.image);
  };
  for (const char* look : {"Town", "Grassland", "Forest", "Desert", "Lava", "Snow", "Void"})
    strip(look, 56, 40);
  strip("Bullet", 40, 200);
  strip("Effect", 48, 200);
  strip("Icon", 40, 200);
  strip("Ui", 56, 200);

  cairo_destroy(cr);
  // A bare file name has an empty parent path, so the current folder stands in for it.
  fs::create_directories(output.parent_path().empty() ? fs::path(".") : output.parent_path());
  const auto status = cairo_surface_write_to_png(sheet, output.c_str());
  cairo_surface_destroy(sheet);
  if (status != CAIRO_STATUS_SUCCESS) {
    Engine::Log::ErrorF("contactsheet: cannot write {}", output.string());
    return 1;
  }
  Engine::Log::InfoF("contactsheet: {} models into {}", models.size(), output.string());
  return 0;
}
