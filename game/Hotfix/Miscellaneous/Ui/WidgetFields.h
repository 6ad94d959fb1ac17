#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/render/Color.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Readers shared by the widgets' template fields. Paths name objects of the same template
// (engine/prefab/README.md); they are bound once the whole copy exists. A field that is absent
// leaves the handle as it is, so a widget can look the object up on its own object instead.
namespace WidgetFields {

inline bool Has(const nlohmann::json& fields, const char* key) {
  return fields.is_object() && fields.contains(key);
}

inline void BindObject(Engine::Handle<Engine::GameObject>& handle, const nlohmann::json& fields,
                       const char* key, Engine::PrefabContext& context) {
  if (!Has(fields, key)) {
    return;
  }
  const std::string path = Engine::PrefabFields::Text(fields, key);
  context.Defer([&handle, &context, path] { handle = context.Find(path); });
}

template <class T>
void BindComponent(Engine::Handle<T>& handle, const nlohmann::json& fields, const char* key,
                   Engine::PrefabContext& context) {
  if (!Has(fields, key)) {
    return;
  }
  const std::string path = Engine::PrefabFields::Text(fields, key);
  context.Defer([&handle, &context, path] { handle = context.template FindComponent<T>(path); });
}

// An array of paths; entries that name nothing are logged by the binder and left out.
inline void BindObjects(std::vector<Engine::Handle<Engine::GameObject>>& handles,
                        const nlohmann::json& fields, const char* key, Engine::PrefabContext& context) {
  const std::vector<std::string> paths = Engine::PrefabFields::Texts(fields, key);
  context.Defer([&handles, &context, paths] {
    for (const std::string& path : paths) {
      if (Engine::GameObject* object = context.Find(path)) {
        handles.emplace_back(object);
      }
    }
  });
}

template <class T>
void BindComponents(std::vector<Engine::Handle<T>>& handles, const nlohmann::json& fields, const char* key,
                    Engine::PrefabContext& context) {
  const std::vector<std::string> paths = Engine::PrefabFields::Texts(fields, key);
  context.Defer([&handles, &context, paths] {
    for (const std::string& path : paths) {
      if (T* component = context.template FindComponent<T>(path)) {
        handles.emplace_back(component);
      }
    }
  });
}

inline Engine::Color ColorOf(const nlohmann::json& fields, const char* key, Engine::Color fallback) {
  const auto c = Engine::PrefabFields::Float4(fields, key, {fallback.r, fallback.g, fallback.b, fallback.a});
  return {c[0], c[1], c[2], c[3]};
}

} // namespace WidgetFields
