#pragma once

#include "app/tools/artgen/core/Atlas.h"
#include "app/tools/artgen/core/Looks.h"
#include "app/tools/artgen/core/Tables.h"

#include <nlohmann/json.hpp>
#include <string>

namespace ArtGen {

// Adds every frame of a model's clips to `atlas` (named "<Clip>_<frame>") and
// returns its prefab: sprite renderer, animator with one state per state name
// and facing, box collider, event listener, model controller, depth controller,
// a "StatusBar" anchor and "FirePoint0" … "FirePoint7".
nlohmann::json BuildModel(int modelId, const ModelRef& ref, const ModelLook& look, AtlasBuilder& atlas);

// The atlas asset path of a model's frames.
std::string ModelAtlasPath(int modelId);

} // namespace ArtGen
