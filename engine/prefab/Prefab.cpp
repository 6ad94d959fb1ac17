#include "engine/prefab/Prefab.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

Vector3 ReadVector3(const nlohmann::json& node, const char* key, Vector3 fallback, const std::string& where) {
  auto it = node.find(key);
  if (it == node.end())
    return fallback;
  if (!it->is_array() || it->size() < 2 || it->size() > 3) {
    Log::WarningF("prefab {}: \"{}\" should be [x, y] or [x, y, z]; using the default", where, key);
    return fallback;
  }
  float values[3] = {fallback.x, fallback.y, fallback.z};
  for (size_t i = 0; i < it->size(); ++i) {
    if (!(*it)[i].is_number()) {
      Log::WarningF("prefab {}: \"{}\" holds a non-number; using the default", where, key);
      return fallback;
    }
    values[i] = (*it)[i].get<float>();
  }
  return {values[0], values[1], values[2]};
}

void ReadNode(const nlohmann::json& json, PrefabNode& node, const std::string& where) {
  if (auto it = json.find("name"); it != json.end() && it->is_string())
    node.name = it->get<std::string>();
  if (auto it = json.find("active"); it != json.end() && it->is_boolean())
    node.active = it->get<bool>();
  const std::string here = where + "/" + node.name;
  if (auto it = json.find("transform"); it != json.end() && it->is_object()) {
    node.position = ReadVector3(*it, "position", node.position, here);
    node.rotation = ReadVector3(*it, "rotation", node.rotation, here);
    node.scale = ReadVector3(*it, "scale", node.scale, here);
  }
  if (auto it = json.find("components"); it != json.end()) {
    if (!it->is_array()) {
      Log::ErrorF("prefab {}: \"components\" must be an array of {{\"type\", \"fields\"}} objects", here);
    } else {
      for (size_t i = 0; i < it->size(); ++i) {
        const auto& c = (*it)[i];
        auto type = c.is_object() ? c.find("type") : c.end();
        if (!c.is_object() || type == c.end() || !type->is_string()) {
          Log::ErrorF("prefab {}: component {} has no \"type\" text; skipped", here, i);
          continue;
        }
        PrefabComponent component{type->get<std::string>(), nlohmann::json::object()};
        if (auto fields = c.find("fields"); fields != c.end() && fields->is_object())
          component.fields = *fields;
        node.components.push_back(std::move(component));
      }
    }
  }
  if (auto it = json.find("children"); it != json.end() && it->is_array()) {
    for (size_t i = 0; i < it->size(); ++i) {
      if (!(*it)[i].is_object()) {
        Log::ErrorF("prefab {}: child {} is not an object; skipped", here, i);
        continue;
      }
      PrefabNode child;
      ReadNode((*it)[i], child, here);
      node.children.push_back(std::move(child));
    }
  }
}

} // namespace

std::shared_ptr<const Prefab> Prefab::Parse(std::string_view text, const std::string& sourceName) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Log::ErrorF("prefab {}: not a JSON object; expected {{\"name\", \"transform\", \"components\", "
                "\"children\"}}",
                sourceName);
    return nullptr;
  }
  auto prefab = std::make_shared<Prefab>();
  prefab->mSourceName = sourceName;
  ReadNode(json, prefab->mRoot, sourceName);
  return prefab;
}

std::shared_ptr<const Prefab> Prefab::Load(std::string_view assetPath) {
  auto text = Resources::LoadText(assetPath);
  if (!text)
    return nullptr;
  return Parse(*text, std::string(assetPath));
}

} // namespace Engine
