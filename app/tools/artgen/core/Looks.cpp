/*
 * Resolves the look of a model, bullet, effect, scene or icon from its id, preferring the
 * description file and otherwise deriving one from a hash of the id. Load fills one map per kind;
 * the const lookups search those maps and, on a miss, make up a look without storing it. The
 * made-up values depend only on the id and, for models, the kind, so they repeat from run to run.
 * A described model, bullet, effect or icon starts from its generic look, so an entry may name
 * just the fields it changes. Undescribed scenes borrow one of the described looks instead.
 */
#include "app/tools/artgen/core/Looks.h"

#include "engine/core/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace ArtGen {

namespace {

// A missing key and a value that is not a string both give the fallback, which is also handed on
// to ParseColor.
Rgba ReadColor(const nlohmann::json& object, const char* key, const Rgba& fallback) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string())
    return fallback;
  return ParseColor(it->get<std::string>(), fallback);
}

template <class T> T ReadValue(const nlohmann::json& object, const char* key, const T& fallback) {
  auto it = object.find(key);
  if (it == object.end())
    return fallback;
  // get throws when the JSON type does not fit T, such as text where a number is wanted. The
  // caller then keeps its fallback, so one bad field does not spoil the rest of the entry.
  try {
    return it->get<T>();
  } catch (const nlohmann::json::exception&) {
    return fallback;
  }
}

ModelLook GenericModel(int id, ActorKind kind) {
  ModelLook look;
  // The hash chooses shapes and sizes below, while the three colours use the id text with
  // different suffixes, so that each has its own key.
  const uint32_t h = HashText(std::to_string(id));
  const std::string key = std::to_string(id);
  look.primary = ColorForKey(key, 0.55, 0.72);
  look.secondary = ColorForKey(key + "s", 0.45, 0.85);
  look.accent = ColorForKey(key + "a", 0.7, 1.0);
  switch (kind) {
  case ActorKind::Hero:
    look.weapon = "staff";
    look.head = "hood";
    break;
  case ActorKind::Monster: {
    static const char* bodies[] = {"slime", "beast", "flyer", "humanoid"};
    look.body = bodies[h % 4];
    look.weapon = look.body == "humanoid" ? "axe" : "none";
    look.head = look.body == "humanoid" ? "horns" : "none";
    look.skin = look.primary.Shade(0.3);
    // Shifting by 8 takes the size from other bits than the body, so the two vary separately.
    // Sizes run from 0.8 to 1.2: a shifted value of 13 gives 0.8 + 3 * 0.1 = 1.1.
    look.size = 0.8 + (h >> 8) % 5 * 0.1;
    break;
  }
  case ActorKind::Minion:
    look.body = (h % 2) ? "flyer" : "slime";
    // The hue stays between 0.5 and 0.5975, so generic minions share a narrow family of colours
    // whatever their hash.
    look.primary = FromHsv(0.5 + (h % 40) / 400.0, 0.4, 0.95);
    look.accent = {1, 1, 0.7, 1};
    look.size = 0.7;
    break;
  case ActorKind::Guard:
    look.weapon = "spear";
    look.head = "helmet";
    look.primary = {0.55, 0.58, 0.65, 1};
    look.secondary = ColorForKey(key, 0.6, 0.6);
    look.size = 1.05;
    break;
  case ActorKind::Npc:
    look.head = (h % 2) ? "hat" : "hair";
    look.primary = ColorForKey(key, 0.35, 0.7);
    break;
  }
  return look;
}

} // namespace

bool Looks::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    Engine::Log::ErrorF("artgen: no look description {}; every id gets its generic look", file.string());
    return false;
  }
  // The last two arguments turn exceptions off and allow comments in the file. A syntax error then
  // yields a discarded value, which the next check catches.
  auto doc = nlohmann::json::parse(in, nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object()) {
    Engine::Log::ErrorF("artgen: {}: expected a JSON object with \"models\", \"bullets\", \"effects\", "
                        "\"scenes\"; every id gets its generic look",
                        file.string());
    return false;
  }
  // The section is held in a named variable because items() refers to it; iterating over a
  // temporary would leave the loop with a dangling reference. The same holds for the sections
  // below.
  const nlohmann::json modelsDoc = ReadValue(doc, "models", nlohmann::json::object());
  for (auto& [key, value] : modelsDoc.items()) {
    int id = std::atoi(key.c_str());
    ModelLook look = GenericModel(id, KindForModelId(id));
    look.body = ReadValue(value, "body", look.body);
    look.tail = ReadValue(value, "tail", look.tail);
    look.weapon = ReadValue(value, "weapon", look.weapon);
    look.head = ReadValue(value, "head", look.head);
    look.primary = ReadColor(value, "primary", look.primary);
    look.secondary = ReadColor(value, "secondary", look.secondary);
    look.skin = ReadColor(value, "skin", look.skin);
    look.accent = ReadColor(value, "accent", look.accent);
    look.size = ReadValue(value, "size", look.size);
    mModels[id] = look;
  }
  const nlohmann::json bulletsDoc = ReadValue(doc, "bullets", nlohmann::json::object());
  for (auto& [key, value] : bulletsDoc.items()) {
    // Bullet returns a stored look if there is one, so a second key for the same id, such as "7"
    // and "07", builds on the first.
    BulletLook look = Bullet(std::atoi(key.c_str()));
    look.shape = ReadValue(value, "shape", look.shape);
    look.color = ReadColor(value, "color", look.color);
    look.size = ReadValue(value, "size", look.size);
    mBullets[std::atoi(key.c_str())] = look;
  }
  const nlohmann::json effectsDoc = ReadValue(doc, "effects", nlohmann::json::object());
  for (auto& [key, value] : effectsDoc.items()) {
    EffectLook look = Effect(key);
    look.style = ReadValue(value, "style", look.style);
    look.color = ReadColor(value, "color", look.color);
    look.lifeTime = ReadValue(value, "lifeTime", look.lifeTime);
    look.bindToNode = ReadValue(value, "bindToNode", look.bindToNode);
    look.followPosition = ReadValue(value, "followPosition", look.followPosition);
    look.size = ReadValue(value, "size", look.size);
    mEffects[key] = look;
  }
  const nlohmann::json sceneLooksDoc = ReadValue(doc, "sceneLooks", nlohmann::json::object());
  for (auto& [name, value] : sceneLooksDoc.items()) {
    // A scene look starts from the struct's defaults, not from a hash, and its key doubles as the
    // name of its tile atlas.
    SceneLook look;
    look.name = name;
    look.ground = ReadColor(value, "ground", look.ground);
    look.obstacle = ReadColor(value, "obstacle", look.obstacle);
    look.obstacleShape = ReadValue(value, "obstacleShape", look.obstacleShape);
    mSceneLooks[name] = look;
  }
  const nlohmann::json scenesDoc = ReadValue(doc, "scenes", nlohmann::json::object());
  for (auto& [key, value] : scenesDoc.items()) {
    // The look name is not checked here; Scene goes on to its turn-taking rule when no look has
    // that name.
    if (value.is_string())
      mSceneOfId[std::atoi(key.c_str())] = value.get<std::string>();
  }
  const nlohmann::json iconsDoc = ReadValue(doc, "icons", nlohmann::json::object());
  for (auto& [key, value] : iconsDoc.items()) {
    IconLook look = Icon(key);
    look.glyph = ReadValue(value, "glyph", look.glyph);
    look.color = ReadColor(value, "color", look.color);
    mIcons[key] = look;
  }
  if (mSceneLooks.empty())
    mSceneLooks["Grassland"] = SceneLook{};
  return true;
}

ModelLook Looks::Model(int id, ActorKind kind) const {
  auto it = mModels.find(id);
  return it != mModels.end() ? it->second : GenericModel(id, kind);
}

BulletLook Looks::Bullet(int id) const {
  auto it = mBullets.find(id);
  if (it != mBullets.end())
    return it->second;
  BulletLook look;
  static const char* shapes[] = {"orb", "arrow", "bolt", "shard", "star", "stone"};
  look.shape = shapes[HashText(std::to_string(id)) % 6];
  look.color = ColorForKey(std::to_string(id), 0.6, 1.0);
  return look;
}

EffectLook Looks::Effect(const std::string& id) const {
  auto it = mEffects.find(id);
  if (it != mEffects.end())
    return it->second;
  EffectLook look;
  static const char* styles[] = {"burst", "cast", "ring", "heal"};
  look.style = styles[HashText(id) % 4];
  look.color = ColorForKey(id, 0.6, 1.0);
  return look;
}

SceneLook Looks::Scene(int id) const {
  auto it = mSceneOfId.find(id);
  if (it != mSceneOfId.end()) {
    auto look = mSceneLooks.find(it->second);
    if (look != mSceneLooks.end())
      return look->second;
  }
  if (mSceneLooks.empty())
    return SceneLook{};
  // Undescribed scenes take the looks in turn.
  auto look = mSceneLooks.begin();
  // The map is sorted by name, so with three looks scene 7 gets 7 % 3 = 1, the second name in
  // order. Adding a look can therefore change what undescribed scenes show.
  std::advance(look, static_cast<long>(static_cast<size_t>(id < 0 ? -id : id) % mSceneLooks.size()));
  return look->second;
}

IconLook Looks::Icon(const std::string& key) const {
  auto it = mIcons.find(key);
  if (it != mIcons.end())
    return it->second;
  static const char* glyphs[] = {"bolt", "flame", "star", "shield", "wave"};
  return {glyphs[HashText(key) % 5], ColorForKey(key, 0.6, 0.9)};
}

std::vector<int> Looks::DescribedModels() const {
  std::vector<int> ids;
  for (const auto& [id, look] : mModels)
    ids.push_back(id);
  return ids;
}

std::vector<int> Looks::DescribedBullets() const {
  std::vector<int> ids;
  for (const auto& [id, look] : mBullets)
    ids.push_back(id);
  return ids;
}

std::vector<std::string> Looks::DescribedEffects() const {
  std::vector<std::string> ids;
  for (const auto& [id, look] : mEffects)
    ids.push_back(id);
  return ids;
}

} // namespace ArtGen
