/*
 * Loads a named atlas frame together with its nine-slice border. Load takes the atlas and sprite
 * from Graphics, then looks the border up in a table that BordersOf parses from the atlas JSON on
 * first use and keeps by atlas path. A frame without a usable border keeps the default of four
 * zeros, which HasBorder reports as none.
 */
#include "engine/ui/UiSprite.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"

#include <map>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

using BorderTable = std::map<std::string, std::array<float, 4>, std::less<>>;

std::map<std::string, BorderTable, std::less<>>& Borders() {
  static std::map<std::string, BorderTable, std::less<>> borders;
  return borders;
}

// The render room's atlas reader keeps no borders, so the interface reads them itself, once
// per atlas.
const BorderTable& BordersOf(std::string_view atlasPath) {
  auto found = Borders().find(atlasPath);
  if (found != Borders().end()) {
    return found->second;
  }
  BorderTable table;
  if (auto text = Resources::LoadText(atlasPath)) {
    // With exceptions off, malformed JSON comes back as a discarded value, which fails is_object
    // and leaves the table empty.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_object() && json.contains("frames") && json["frames"].is_array()) {
      for (const auto& frame : json["frames"]) {
        if (!frame.is_object() || !frame.contains("name") || !frame["name"].is_string() ||
            !frame.contains("border")) {
          continue;
        }
        const auto& border = frame["border"];
        if (!border.is_array() || border.size() != 4) {
          Log::WarningF(
              "atlas {}: frame \"{}\" has a border that is not [left, bottom, right, top]; drawn unsliced",
              atlasPath, frame["name"].get<std::string>());
          continue;
        }
        std::array<float, 4> values{};
        for (size_t i = 0; i < 4; ++i) {
          values[i] = border[i].is_number() ? border[i].get<float>() : 0.0F;
        }
        // When a name occurs twice, the later frame with a four-element border wins.
        table[frame["name"].get<std::string>()] = values;
      }
    }
  }
  // An empty table is cached too, so an unreadable atlas is not tried again until ClearCache. Map
  // nodes do not move, so the reference survives later inserts.
  return Borders().emplace(std::string(atlasPath), std::move(table)).first->second;
}

} // namespace

UiSprite UiSprite::Load(std::string_view atlasPath, std::string_view spriteName) {
  UiSprite result;
  result.atlas = Graphics::LoadAtlas(atlasPath);
  if (!result.atlas) {
    return result;
  }
  if (const Sprite* sprite = result.atlas->FindSprite(spriteName)) {
    result.sprite = *sprite;
  } else {
    Log::WarningF("atlas {} has no sprite \"{}\"; the image draws its colour only", atlasPath, spriteName);
    return result;
  }
  const BorderTable& borders = BordersOf(atlasPath);
  if (auto border = borders.find(spriteName); border != borders.end()) {
    result.border = border->second;
  }
  return result;
}

void UiSprite::ClearCache() {
  Borders().clear();
}

} // namespace Engine
