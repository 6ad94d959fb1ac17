/*
 * Gathers the table documents into one Catalog. ReadDocument turns a file into rows of text, and
 * ReadCatalog picks columns by fixed index through Cell, which tolerates short rows. The actor
 * tables add kinds to the models read before them, and a later pass fills in the kinds and paths
 * still missing. Bad input costs a line or an entry, not the whole run.
 */
#include "app/tools/artgen/core/Tables.h"

#include "engine/core/Log.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

namespace ArtGen {

namespace {

// Succeeds only if the whole text is a number in int range. Empty or out-of-range text leaves
// value as it was, which callers that ignore the result use to keep a default. "12a" returns false
// too, but value then holds 12.
bool ToInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

void AddModelUse(Catalog& catalog, const std::string& cell, ActorKind kind, const char* document) {
  int modelId = 0;
  if (!ToInt(cell, modelId)) {
    Engine::Log::WarningF("artgen: {}: model id \"{}\" is not a number; expected a Model table id", document,
                          cell);
    return;
  }
  // Indexing creates the entry if Model.txt did not list this id; ReadCatalog gives it a path
  // later. A model used by several tables collects several kinds.
  catalog.models[modelId].kinds.insert(kind);
}

} // namespace

const std::string& Cell(const Row& row, size_t index) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string empty;
  return index < row.size() ? row[index] : empty;
}

std::vector<Row> ReadDocument(const std::filesystem::path& file) {
  std::vector<Row> rows;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Engine::Log::WarningF("artgen: no document {}; drawing without it", file.string());
    return rows;
  }
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    // A UTF-8 byte order mark can stand only at the start of the file; left in, it would be taken
    // as part of the first line's text.
    if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
      line.erase(0, 3);
    // The file is opened in binary mode, so a Windows line ending leaves a \r that must count as
    // blank.
    if (line.find_first_not_of(" \t\r") == std::string::npos)
      continue;
    // With exceptions turned off, a syntax error comes back as a discarded value and costs just
    // this line.
    auto json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
      Engine::Log::ErrorF("artgen: {}:{}: expected a JSON array of strings; line skipped", file.string(),
                          lineNumber);
      continue;
    }
    Row row;
    bool ok = true;
    for (const auto& cell : json) {
      if (!cell.is_string()) {
        ok = false;
        break;
      }
      row.push_back(cell.get<std::string>());
    }
    if (!ok) {
      Engine::Log::ErrorF("artgen: {}:{}: every cell must be a string; line skipped", file.string(),
                          lineNumber);
      continue;
    }
    // Every row returned therefore has a non-empty first cell, which lets ReadCatalog use row[0]
    // without a check.
    if (row.empty() || row[0].empty())
      continue;
    // Tested only until a row has been kept, so a later row with the key "Id" counts as data.
    if (rows.empty() && row[0] == "Id")
      continue; // a header row
    rows.push_back(std::move(row));
  }
  return rows;
}

ActorKind KindForModelId(int modelId) {
  if (modelId >= 51000 && modelId < 52000)
    return ActorKind::Monster;
  if (modelId >= 52000 && modelId < 53000)
    return ActorKind::Minion;
  if (modelId >= 53000 && modelId < 54000)
    return ActorKind::Guard;
  if (modelId >= 54000 && modelId < 55000)
    return ActorKind::Npc;
  // Hero is also the fallback for ids outside the four ranges, such as 55000.
  return ActorKind::Hero;
}

const char* KindName(ActorKind kind) {
  switch (kind) {
  case ActorKind::Hero: return "hero";
  case ActorKind::Monster: return "monster";
  case ActorKind::Minion: return "minion";
  case ActorKind::Guard: return "guard";
  case ActorKind::Npc: return "npc";
  }
  return "hero";
}

// Duplicates are settled by how a map is filled: plain assignment lets the last row win,
// try_emplace keeps the first. Items are read before skills and dialogue, so an item's icon keeps
// its texture path when either of those names the same one.
Catalog ReadCatalog(const std::filesystem::path& folder) {
  Catalog catalog;
  // Model: 0 Id, 1 PathFileName.
  for (const auto& row : ReadDocument(folder / "Model.txt")) {
    int id = 0;
    if (!ToInt(row[0], id)) {
      Engine::Log::WarningF("artgen: Model.txt: id \"{}\" is not a number; row skipped", row[0]);
      continue;
    }
    catalog.models[id].path = Cell(row, 1);
  }
  // Monster, Minion, Guard, Npc: column 2 is ModelId.
  for (const auto& row : ReadDocument(folder / "Monster.txt"))
    AddModelUse(catalog, Cell(row, 2), ActorKind::Monster, "Monster.txt");
  for (const auto& row : ReadDocument(folder / "Minion.txt"))
    AddModelUse(catalog, Cell(row, 2), ActorKind::Minion, "Minion.txt");
  for (const auto& row : ReadDocument(folder / "Guard.txt"))
    AddModelUse(catalog, Cell(row, 2), ActorKind::Guard, "Guard.txt");
  for (const auto& row : ReadDocument(folder / "Npc.txt"))
    AddModelUse(catalog, Cell(row, 2), ActorKind::Npc, "Npc.txt");
  // Must run after the actor tables: the id range decides the kind only where no table used the
  // model. Model 50000 gets Hero on top of any kinds it already has.
  for (auto& [id, model] : catalog.models) {
    if (id == 50000)
      model.kinds.insert(ActorKind::Hero);
    if (model.kinds.empty())
      model.kinds.insert(KindForModelId(id));
    if (model.path.empty())
      model.path = "Prefab/Model/" + std::to_string(id);
  }
  // Bullet: 0 Id, 1 PathFileName.
  for (const auto& row : ReadDocument(folder / "Bullet.txt")) {
    int id = 0;
    if (!ToInt(row[0], id))
      continue;
    // An empty path falls back to one built from the id, so row "7" becomes "Prefab/Bullet/7".
    catalog.bullets[id] = Cell(row, 1).empty() ? "Prefab/Bullet/" + row[0] : Cell(row, 1);
  }
  // Effect: 0 Id, 1 Type, 2 PathFileName, 3 SoundId.
  for (const auto& row : ReadDocument(folder / "Effect.txt")) {
    EffectRef effect;
    ToInt(Cell(row, 1), effect.type);
    effect.path = Cell(row, 2).empty() ? "Prefab/Effect/" + row[0] : Cell(row, 2);
    catalog.effects[row[0]] = effect;
  }
  // EffectText: 0 Id, 1 PathFileName (the floating-text template).
  for (const auto& row : ReadDocument(folder / "EffectText.txt"))
    catalog.effectTexts[row[0]] = Cell(row, 1).empty() ? "Prefab/EffectText/" + row[0] : Cell(row, 1);
  // Item: 0 Id, 1 Name, 2 Type, 4 Quality, 9 IconPathFileName (a texture path).
  for (const auto& row : ReadDocument(folder / "Item.txt")) {
    if (Cell(row, 9).empty())
      continue;
    // Type 0 and quality 1 remain if their cells are empty.
    IconRef icon{IconKind::Item, row[0], Cell(row, 1), 0, 1};
    ToInt(Cell(row, 2), icon.itemType);
    ToInt(Cell(row, 4), icon.quality);
    catalog.textures[Cell(row, 9)] = icon;
    // The same icon where the cost displays find it by item id alone.
    catalog.textures["GameUi/dependency/ItemIcon/png/" + row[0]] = icon;
  }
  // Skill: 0 Id, 1 Name, 23 BaseSkill, 26 IconPathFileName (a texture path); levels share one icon.
  for (const auto& row : ReadDocument(folder / "Skill.txt")) {
    if (Cell(row, 26).empty())
      continue;
    // Levels that name the same BaseSkill get the same icon id; without one, the row's own id
    // serves.
    const std::string& base = Cell(row, 23).empty() ? row[0] : Cell(row, 23);
    catalog.textures.try_emplace(Cell(row, 26), IconRef{IconKind::Skill, base, Cell(row, 1), 0, 1});
  }
  // Buff: 0 Id, 1 Name, 14 SpriteName (a sprite of the "Icon" atlas).
  for (const auto& row : ReadDocument(folder / "Buff.txt")) {
    if (Cell(row, 14).empty())
      continue;
    catalog.iconSprites.try_emplace(Cell(row, 14), IconRef{IconKind::Buff, row[0], Cell(row, 1), 0, 1});
  }
  // Dialogue: 3 Portrait (a texture path ending in the speaker's model id).
  for (const auto& row : ReadDocument(folder / "Dialogue.txt")) {
    const std::string& path = Cell(row, 3);
    if (path.empty())
      continue;
    // "A/B/54001" yields the id "54001"; a path without a slash is used whole.
    const auto slash = path.rfind('/');
    catalog.textures.try_emplace(path, IconRef{IconKind::Portrait,
                                               slash == std::string::npos ? path : path.substr(slash + 1),
                                               Cell(row, 2), 0, 1});
  }
  // SpriteSheet: 0 Id (atlas name), 1 PathFileName.
  for (const auto& row : ReadDocument(folder / "SpriteSheet.txt"))
    catalog.spriteSheets[row[0]] = Cell(row, 1);
  // Scene: 0 Id, 1 Name, 3 ConfigPath, 4 MapPath.
  for (const auto& row : ReadDocument(folder / "Scene.txt")) {
    int id = 0;
    if (!ToInt(row[0], id))
      continue;
    catalog.scenes[id] = Cell(row, 1);
    // 3 ConfigPath (the scene map document), 4 MapPath (the map object drawn from it).
    if (!Cell(row, 3).empty() && !Cell(row, 4).empty())
      catalog.sceneMaps[id] = {Cell(row, 3), Cell(row, 4)};
  }
  // Sound: 0 Id, 1 PathFileName, 2 SoundType.
  for (const auto& row : ReadDocument(folder / "Sound.txt")) {
    // Sound type 1 stands when the cell is empty.
    SoundRef sound{Cell(row, 1), 1};
    ToInt(Cell(row, 2), sound.soundType);
    if (sound.path.empty())
      sound.path = "Sound/wav_s/" + row[0];
    catalog.sounds[row[0]] = sound;
  }
  return catalog;
}

} // namespace ArtGen
