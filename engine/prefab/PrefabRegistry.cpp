/*
 * Resolves object paths within one prefab copy and keeps the process-wide table from type names to
 * factories. A path starts at the current object or the copy's root, and GameObject::FindChild
 * does the walk below it.
 */
#include "engine/prefab/PrefabRegistry.h"

#include "engine/core/Log.h"

namespace Engine {

GameObject* PrefabContext::Find(std::string_view path) const {
  if (path.empty())
    return &mObject;
  GameObject* start = &mObject;
  if (path.front() == '/') {
    start = &mRoot;
    path.remove_prefix(1);
    // "/<root name>/…" names the root itself first; a bare "/Child" starts below it.
    const auto slash = path.find('/');
    // With a root named "Panel", "/Panel/Icon" searches for "Icon", while "/Panel" alone is left
    // empty and gives the root.
    if (path.substr(0, slash) == mRoot.Name())
      path = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (path.empty())
      return &mRoot;
  }
  GameObject* found = start->FindChild(path);
  if (found == nullptr)
    Log::ErrorF("prefab {}: no object at \"{}\" from \"{}\"; check the path's child names", mPrefabName, path,
                mObject.Name());
  return found;
}

void PrefabContext::ReportMissingComponent(std::string_view path) const {
  Log::ErrorF("prefab {}: the object at \"{}\" from \"{}\" lacks the component this field needs", mPrefabName,
              path, mObject.Name());
}

std::map<std::string, PrefabFactory, std::less<>>& PrefabRegistry::Table() {
  // Built on first use, so registering during static initialisation works too.
  static std::map<std::string, PrefabFactory, std::less<>> table;
  return table;
}

void PrefabRegistry::Register(const std::string& typeName, PrefabFactory factory) {
  Table()[typeName] = std::move(factory);
}

const PrefabFactory* PrefabRegistry::Find(std::string_view typeName) {
  auto& table = Table();
  auto it = table.find(typeName);
  // Map entries do not move, so the pointer holds until this name is unregistered.
  return it == table.end() ? nullptr : &it->second;
}

void PrefabRegistry::Unregister(const std::string& typeName) {
  Table().erase(typeName);
}

} // namespace Engine
