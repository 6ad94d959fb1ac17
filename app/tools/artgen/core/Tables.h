#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ArtGen {

using Row = std::vector<std::string>;

// Reads a table document: one JSON array of strings per line, column 0 the
// key. Empty lines, rows with an empty key and a leading header row (key "Id")
// are skipped; a line that is not an array of strings is logged with its line
// number and skipped. A missing document yields no rows (logged as a warning).
std::vector<Row> ReadDocument(const std::filesystem::path& file);

// Column `index` of a row, or empty text when the row is shorter.
const std::string& Cell(const Row& row, size_t index);

enum class ActorKind { Hero, Monster, Minion, Guard, Npc };

struct ModelRef {
  std::string path;          // prefab asset path from the Model table
  std::set<ActorKind> kinds; // every kind of actor that uses it
};

struct EffectRef {
  std::string path;
  int type = 0;
};

enum class IconKind { Item, Skill, Buff, Portrait };

struct IconRef {
  IconKind kind = IconKind::Item;
  std::string id;   // item, skill or buff id, or the portrait's model id
  std::string name; // display name
  int itemType = 0; // item type (items only)
  int quality = 1;  // item quality 0 … 5 (items only)
};

struct SoundRef {
  std::string path;
  int soundType = 1; // 0 music, 1 effect
};

// Every id the art and sound generators draw, gathered from the table documents.
struct Catalog {
  std::map<int, ModelRef> models;
  std::map<int, std::string> bullets;
  std::map<std::string, EffectRef> effects;
  std::map<std::string, std::string> effectTexts;  // floating-text id → template path
  std::map<std::string, IconRef> textures;         // icon textures by asset path (items, skills, portraits)
  std::map<std::string, IconRef> iconSprites;      // sprites of the "Icon" atlas by name (buffs)
  std::map<std::string, std::string> spriteSheets; // atlas name → asset path
  std::map<int, std::string> scenes;               // scene id → name
  std::map<int, std::pair<std::string, std::string>> sceneMaps; // scene id → (ConfigPath, MapPath)
  std::map<std::string, SoundRef> sounds;
};

// Reads the documents in `documentFolder` (the folder holding Model.txt and the others).
Catalog ReadCatalog(const std::filesystem::path& documentFolder);

// The kind an id of the fixed model ranges belongs to (hero 50000, monsters
// 51001-51099, minions 52001-52099, guards 53001-53099, characters 54001-54099).
ActorKind KindForModelId(int modelId);
const char* KindName(ActorKind kind);

} // namespace ArtGen
