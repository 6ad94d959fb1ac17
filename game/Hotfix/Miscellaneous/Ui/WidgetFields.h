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

// One handle or list of handles, bound by its kind: an object, a component, or lists of them.
inline void Bind(Engine::Handle<Engine::GameObject>& handle, const nlohmann::json& fields, const char* key,
                 Engine::PrefabContext& context) {
  BindObject(handle, fields, key, context);
}
template <class T>
void Bind(Engine::Handle<T>& handle, const nlohmann::json& fields, const char* key,
          Engine::PrefabContext& context) {
  BindComponent(handle, fields, key, context);
}
inline void Bind(std::vector<Engine::Handle<Engine::GameObject>>& handles, const nlohmann::json& fields,
                 const char* key, Engine::PrefabContext& context) {
  BindObjects(handles, fields, key, context);
}
template <class T>
void Bind(std::vector<Engine::Handle<T>>& handles, const nlohmann::json& fields, const char* key,
          Engine::PrefabContext& context) {
  BindComponents(handles, fields, key, context);
}

inline Engine::Color ColorOf(const nlohmann::json& fields, const char* key, Engine::Color fallback) {
  const auto c = Engine::PrefabFields::Float4(fields, key, {fallback.r, fallback.g, fallback.b, fallback.a});
  return {c[0], c[1], c[2], c[3]};
}

} // namespace WidgetFields

// WIDGET_FIELDS_BIND(view, fields, context, a, b, ...) binds each listed member of `view` to the
// template field of the same name (WidgetFields::Bind), so a field's key can never drift from
// its member.
#define WIDGET_FIELDS_BIND(view, fields, context, ...)                                                       \
  __VA_OPT__(WIDGET_FIELDS_EXPAND(WIDGET_FIELDS_BIND_EACH(view, fields, context, __VA_ARGS__)))
#define WIDGET_FIELDS_BIND_EACH(view, fields, context, member, ...)                                          \
  ::WidgetFields::Bind((view).member, fields, #member, context);                                             \
  __VA_OPT__(WIDGET_FIELDS_BIND_AGAIN WIDGET_FIELDS_PARENS(view, fields, context, __VA_ARGS__))
#define WIDGET_FIELDS_BIND_AGAIN() WIDGET_FIELDS_BIND_EACH
#define WIDGET_FIELDS_PARENS ()
// Scans the list again and again: one member more each time, lists of 64 members at least.
#define WIDGET_FIELDS_EXPAND(...)                                                                            \
  WIDGET_FIELDS_EXPAND3(WIDGET_FIELDS_EXPAND3(WIDGET_FIELDS_EXPAND3(WIDGET_FIELDS_EXPAND3(__VA_ARGS__))))
#define WIDGET_FIELDS_EXPAND3(...)                                                                           \
  WIDGET_FIELDS_EXPAND2(WIDGET_FIELDS_EXPAND2(WIDGET_FIELDS_EXPAND2(WIDGET_FIELDS_EXPAND2(__VA_ARGS__))))
#define WIDGET_FIELDS_EXPAND2(...)                                                                           \
  WIDGET_FIELDS_EXPAND1(WIDGET_FIELDS_EXPAND1(WIDGET_FIELDS_EXPAND1(WIDGET_FIELDS_EXPAND1(__VA_ARGS__))))
#define WIDGET_FIELDS_EXPAND1(...) __VA_ARGS__
