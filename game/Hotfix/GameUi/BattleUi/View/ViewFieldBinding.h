#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

// Template fields of the battle screens that name objects of the same template by path: bound
// once the whole copy exists. A field the template leaves out keeps its handle empty.
namespace BattleUiFields {

template <class T>
void BindComponent(Engine::PrefabContext& context, const nlohmann::json& fields, const char* key,
                   Engine::Handle<T>& out) {
  if (!fields.is_object() || !fields.contains(key)) {
    return;
  }
  const std::string path = Engine::PrefabFields::Text(fields, key);
  context.Defer([&out, &context, path] { out = context.FindComponent<T>(path); });
}

inline void BindObject(Engine::PrefabContext& context, const nlohmann::json& fields, const char* key,
                       Engine::Handle<Engine::GameObject>& out) {
  if (!fields.is_object() || !fields.contains(key)) {
    return;
  }
  const std::string path = Engine::PrefabFields::Text(fields, key);
  context.Defer([&out, &context, path] { out = context.Find(path); });
}

// A list of paths, each to an object carrying a T.
template <class T>
void BindComponentList(Engine::PrefabContext& context, const nlohmann::json& fields, const char* key,
                       std::vector<Engine::Handle<T>>& out) {
  const std::vector<std::string> paths = Engine::PrefabFields::Texts(fields, key);
  out.assign(paths.size(), Engine::Handle<T>());
  context.Defer([&out, &context, paths] {
    for (size_t i = 0; i < paths.size() && i < out.size(); ++i) {
      out[i] = context.FindComponent<T>(paths[i]);
    }
  });
}

// Texts a screen sets from the Localization table: "labels": [{ "text": <path of a Text>, "key": <id> }].
using LabelList = std::vector<std::pair<Engine::Handle<Engine::Text>, std::string>>;

inline void BindLabels(Engine::PrefabContext& context, const nlohmann::json& fields, LabelList& out) {
  out.clear();
  const auto found = fields.is_object() ? fields.find("labels") : fields.end();
  if (found == fields.end() || !found->is_array()) {
    return;
  }
  std::vector<std::string> paths;
  for (const auto& entry : *found) {
    const std::string path = Engine::PrefabFields::Text(entry, "text");
    const std::string key = Engine::PrefabFields::Text(entry, "key");
    if (path.empty() || key.empty()) {
      Engine::Log::ErrorF("{}: a label needs \"text\" (an object path) and \"key\" (a text id)",
                          context.PrefabName());
      continue;
    }
    out.emplace_back(Engine::Handle<Engine::Text>(), key);
    paths.push_back(path);
  }
  // Bound once every label is in place: the list no longer moves.
  context.Defer([&out, &context, paths] {
    for (size_t i = 0; i < paths.size() && i < out.size(); ++i) {
      out[i].first = context.FindComponent<Engine::Text>(paths[i]);
    }
  });
}

} // namespace BattleUiFields
