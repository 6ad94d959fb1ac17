#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Binds the object-path fields of a screen's template to its handles once the whole copy
// exists (engine/prefab/README.md). An absent field leaves the handle as it is; a path that
// names nothing is logged by the binder and left out.
class ViewFieldBinder {
public:
  ViewFieldBinder(const nlohmann::json& fields, Engine::PrefabContext& context) : mFields(fields), mContext(context) {}

  void Object(Engine::Handle<Engine::GameObject>& handle, const char* key) {
    if (Has(key)) {
      mContext.Defer([&handle, &context = mContext, path = Path(key)] { handle = context.Find(path); });
    }
  }
  template <class T> void Component(Engine::Handle<T>& handle, const char* key) {
    if (Has(key)) {
      mContext.Defer(
          [&handle, &context = mContext, path = Path(key)] { handle = context.template FindComponent<T>(path); });
    }
  }
  void Objects(std::vector<Engine::Handle<Engine::GameObject>>& handles, const char* key) {
    mContext.Defer([&handles, &context = mContext, paths = Engine::PrefabFields::Texts(mFields, key)] {
      for (const std::string& path : paths) {
        if (Engine::GameObject* object = context.Find(path)) {
          handles.emplace_back(object);
        }
      }
    });
  }
  template <class T> void Components(std::vector<Engine::Handle<T>>& handles, const char* key) {
    mContext.Defer([&handles, &context = mContext, paths = Engine::PrefabFields::Texts(mFields, key)] {
      for (const std::string& path : paths) {
        if (T* component = context.template FindComponent<T>(path)) {
          handles.emplace_back(component);
        }
      }
    });
  }

private:
  bool Has(const char* key) const { return mFields.is_object() && mFields.contains(key); }
  std::string Path(const char* key) const { return Engine::PrefabFields::Text(mFields, key); }

  const nlohmann::json& mFields;
  Engine::PrefabContext& mContext;
};
