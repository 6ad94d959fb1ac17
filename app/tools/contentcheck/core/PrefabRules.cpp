#include "app/tools/contentcheck/core/PrefabRules.h"

#include <fmt/format.h>

#include <fstream>

namespace ContentCheck {

namespace {

const nlohmann::json& Member(const nlohmann::json& json, const char* key) {
  static const nlohmann::json empty = nlohmann::json::array();
  return json.is_object() && json.contains(key) ? json[key] : empty;
}

std::string Text(const nlohmann::json& json, const char* key) {
  const nlohmann::json& value = Member(json, key);
  return value.is_string() ? value.get<std::string>() : std::string();
}

} // namespace

void PrefabRules::Check(const std::string& assetPath, const std::string& controller, int64_t id) {
  const std::string path = assetPath + ".json";
  std::ifstream file(mRoot / path);
  if (!file) {
    return; // a missing prefab is reported by the caller's own test
  }
  const nlohmann::json prefab = nlohmann::json::parse(file, nullptr, false);
  if (!prefab.is_object()) {
    mReport.Error(path, "the prefab is not a JSON object tree");
    return;
  }
  bool idFound = controller.empty();
  CheckObject(prefab, path, controller, id, idFound);
  if (!idFound)
    mReport.Error(path, fmt::format("no {} with the id {} that the table gives", controller, id));
}

void PrefabRules::CheckObject(const nlohmann::json& object, const std::string& where,
                              const std::string& controller, int64_t id, bool& idFound) {
  std::string rendererAtlas;
  for (const auto& component : Member(object, "components")) {
    const std::string type = Text(component, "type");
    const nlohmann::json& fields = Member(component, "fields");
    if (type == "SpriteRenderer") {
      rendererAtlas = Text(fields, "atlas");
      if (!Text(fields, "sprite").empty())
        RequireFrame(rendererAtlas, Text(fields, "sprite"), where);
    } else if (type == "ParticleSystem") {
      for (const auto& sprite : Member(fields, "sprites")) {
        if (sprite.is_string())
          RequireFrame(Text(fields, "atlas"), sprite.get<std::string>(), where);
      }
    } else if (type == "Animator") {
      std::set<std::string> clips;
      for (const auto& clip : Member(fields, "clips")) {
        clips.insert(Text(clip, "name"));
        const std::string atlas = Text(clip, "atlas").empty() ? rendererAtlas : Text(clip, "atlas");
        for (const auto& frame : Member(clip, "frames")) {
          if (frame.is_string())
            RequireFrame(atlas, frame.get<std::string>(), where);
        }
      }
      for (const auto& state : Member(fields, "states")) {
        if (clips.count(Text(state, "clip")) == 0)
          mReport.Error(where, fmt::format("state \"{}\" plays the clip \"{}\", which the animator lacks",
                                           Text(state, "name"), Text(state, "clip")));
      }
    } else if (type == controller) {
      const nlohmann::json& value = Member(fields, "id");
      idFound = idFound || (value.is_number_integer() && value.get<int64_t>() == id);
    }
  }
  for (const auto& child : Member(object, "children"))
    CheckObject(child, where, controller, id, idFound);
}

void PrefabRules::RequireFrame(const std::string& atlas, const std::string& frame, const std::string& where) {
  const std::set<std::string>* frames = Frames(atlas);
  if (frames == nullptr) {
    if (mMissingAtlases.insert(atlas + where).second)
      mReport.Error(where, fmt::format("the atlas \"{}\" it draws from is missing", atlas));
  } else if (frames->count(frame) == 0) {
    mReport.Error(where, fmt::format("the atlas \"{}\" has no frame \"{}\"", atlas, frame));
  }
}

const std::set<std::string>* PrefabRules::Frames(const std::string& atlas) {
  auto found = mAtlases.find(atlas);
  if (found != mAtlases.end())
    return &found->second;
  std::ifstream file(mRoot / (atlas + ".json"));
  if (atlas.empty() || !file || !std::filesystem::exists(mRoot / (atlas + ".png")))
    return nullptr;
  const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
  std::set<std::string>& frames = mAtlases[atlas];
  for (const auto& frame : Member(json, "frames"))
    frames.insert(Text(frame, "name"));
  return &frames;
}

} // namespace ContentCheck
