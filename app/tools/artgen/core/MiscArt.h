#pragma once

#include "app/tools/artgen/core/Looks.h"
#include "app/tools/artgen/core/Tables.h"

#include <filesystem>

namespace ArtGen {

// Bullet prefabs (sprite, spin animation, trail particles, BulletController) and "Atlas/spriteatlas/Bullet".
bool BuildBullets(const Catalog& catalog, const Looks& looks, const std::filesystem::path& output);
// Effect prefabs (EffectController, flash animation, particles), the focus
// marker "Prefab/Misc/FocusTarget", and "Atlas/spriteatlas/Effect".
bool BuildEffects(const Catalog& catalog, const Looks& looks, const std::filesystem::path& output);
// Ground, obstacle and door tiles of every scene look, one atlas per look named after it.
bool BuildTiles(const Catalog& catalog, const Looks& looks, const std::filesystem::path& output);
// Item and skill icon textures and dialogue portraits at the paths the tables
// give, and the buff sprites of "Atlas/spriteatlas/Icon".
bool BuildIcons(const Catalog& catalog, const Looks& looks, const std::filesystem::path& output);
// The map object of every scene (the Scene row's MapPath) drawn from its scene map
// document under `resources`: a ground tile per cell, an obstacle per blocked cell, a door
// per door area, from the atlas of the scene's look.
bool BuildMaps(const Catalog& catalog, const Looks& looks, const std::filesystem::path& resources,
               const std::filesystem::path& output);
// Floating-text templates (the EffectText rows' PathFileName): an EffectTextItemView with
// its colour and size, and an animator whose "ToTop" and "ToTopRight" states rise, grow and
// fade in world units and end with an end event. A template authored under `resources`
// is left alone.
bool BuildEffectTexts(const Catalog& catalog, const std::filesystem::path& resources,
                      const std::filesystem::path& output);
// The interface skin "Atlas/spriteatlas/Ui" (and its package copy "Package_p/Atlas/spriteatlas/Ui"
// for the start-up screens): panels, buttons, bars, joystick, frames.
bool BuildInterface(const std::filesystem::path& output);

} // namespace ArtGen
