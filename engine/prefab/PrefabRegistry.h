#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What a component factory may use while a prefab is copied: paths to other objects
// of the same copy, and bindings that run once the whole tree exists.
class PrefabContext {
public:
  PrefabContext(GameObject& root, GameObject& object, std::string prefabName,
                std::vector<std::function<void()>>& deferred)
      : mRoot(root), mObject(object), mPrefabName(std::move(prefabName)), mDeferred(deferred) {}

  GameObject& Object() const { return mObject; }
  GameObject& Root() const { return mRoot; }
  const std::string& PrefabName() const { return mPrefabName; }

  // The object at a path: "" this object, "A/B" below it, "/A/B" below the copy's root.
  // Null (and a logged error naming the prefab and path) when there is none.
  GameObject* Find(std::string_view path) const;
  // The first T on the object at a path, or null (logged) when either is missing.
  template <class T> T* FindComponent(std::string_view path) const {
    GameObject* object = Find(path);
    if (object == nullptr)
      return nullptr;
    T* component = object->GetComponent<T>();
    if (component == nullptr)
      ReportMissingComponent(path);
    return component;
  }
  // Runs `bind` after every object and component of the copy exists (and before any of
  // them wakes), so fields can point at objects authored later in the file. The context
  // itself lives until the bindings have run, so `bind` may use it.
  void Defer(std::function<void()> bind) { mDeferred.push_back(std::move(bind)); }

private:
  void ReportMissingComponent(std::string_view path) const;

  GameObject& mRoot;
  GameObject& mObject;
  std::string mPrefabName;
  std::vector<std::function<void()>>& mDeferred;
};

// Builds a component on an object from its authored fields; returns it (null: refused).
using PrefabFactory =
    std::function<Component*(GameObject& object, const nlohmann::json& fields, PrefabContext& context)>;

// The component types prefabs can name. Engine rooms and the game register theirs at
// start-up (RegisterEngineComponents, RegisterAnimationComponents, the game's own).
class PrefabRegistry {
public:
  static void Register(const std::string& typeName, PrefabFactory factory);
  // Registers T under typeName: adds a T and hands it its fields.
  template <class T>
  static void RegisterType(const std::string& typeName,
                           std::function<void(T&, const nlohmann::json&, PrefabContext&)> read) {
    Register(typeName,
             [read = std::move(read)](GameObject& object, const nlohmann::json& fields,
                                      PrefabContext& context) -> Component* {
               T* component = object.AddComponent<T>();
               if (read)
                 read(*component, fields, context);
               return component;
             });
  }
  static const PrefabFactory* Find(std::string_view typeName);
  static bool Has(std::string_view typeName) { return Find(typeName) != nullptr; }
  static void Unregister(const std::string& typeName);

private:
  static std::map<std::string, PrefabFactory, std::less<>>& Table();
};

// SpriteRenderer and BoxCollider2D (engine/prefab/README.md gives their fields).
void RegisterEngineComponents();

} // namespace Engine
