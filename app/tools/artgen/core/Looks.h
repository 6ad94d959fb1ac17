#pragma once

#include "app/tools/artgen/core/Color.h"
#include "app/tools/artgen/core/Tables.h"

#include <filesystem>
#include <map>
#include <string>

namespace ArtGen {

struct ModelLook {
  std::string body = "humanoid";      // humanoid, slime, beast, flyer or crawler (many-legged)
  std::string tail = "none";          // crawlers: "sting" (a scorpion's tail and claws) or none
  std::string weapon = "none";        // sword, axe, spear, staff, bow or none
  std::string head = "hair";          // hair, hood, helmet, crown, horns, hat or none
  Rgba primary{0.3, 0.45, 0.7, 1};    // clothes, fur, slime
  Rgba secondary{0.85, 0.7, 0.35, 1}; // trim, belt, belly
  Rgba skin{0.96, 0.8, 0.66, 1};
  Rgba accent{0.4, 0.85, 1, 1}; // weapon glow, eyes of beasts, magic
  double size = 1.0;            // height relative to the hero
};

struct BulletLook {
  std::string shape = "orb"; // orb, arrow, bolt, shard, star, stone
  Rgba color{0.5, 0.8, 1, 1};
  double size = 0.3; // world units
};

struct EffectLook {
  std::string style = "burst"; // burst, cast, aura, shield, heal, ring
  Rgba color{1, 0.8, 0.3, 1};
  double lifeTime = 1.0; // seconds; 0: until stopped
  bool bindToNode = false;
  bool followPosition = true;
  double size = 1.0; // world units across
};

struct SceneLook {
  std::string name = "Grassland"; // the look's name: the name of its tile atlas
  Rgba ground{0.42, 0.62, 0.32, 1};
  Rgba obstacle{0.35, 0.38, 0.4, 1};
  std::string obstacleShape = "rock"; // rock, tree, wall (houses with roofs), crystal, pillar
};

struct IconLook {
  std::string glyph; // skill and buff glyphs: bolt, flame, drop, skull, shield, meteor, heal, wave, ghost,
                     // judge, heart, blood, wind, star; items: bone, crystal, page, staff, robe, amulet, ring
  Rgba color{0.5, 0.6, 0.9, 1};
};

// The description file: per-id looks of models, bullets, effects and scenes;
// ids it does not describe get a generic look varied by a hash of the id.
class Looks {
public:
  // Reads the file; a missing or malformed file logs an error and leaves only generic looks.
  bool Load(const std::filesystem::path& file);

  ModelLook Model(int id, ActorKind kind) const;
  BulletLook Bullet(int id) const;
  EffectLook Effect(const std::string& id) const;
  SceneLook Scene(int id) const;
  // The icon look of a skill (base id), buff (sprite name) or item (id).
  IconLook Icon(const std::string& key) const;
  const std::map<std::string, SceneLook>& SceneLooks() const { return mSceneLooks; }
  // Model ids described in the file (drawn even when no table names them yet).
  std::vector<int> DescribedModels() const;
  std::vector<int> DescribedBullets() const;
  std::vector<std::string> DescribedEffects() const;

private:
  std::map<int, ModelLook> mModels;
  std::map<int, BulletLook> mBullets;
  std::map<std::string, EffectLook> mEffects;
  std::map<int, std::string> mSceneOfId; // scene id → look name
  std::map<std::string, SceneLook> mSceneLooks;
  std::map<std::string, IconLook> mIcons;
};

} // namespace ArtGen
