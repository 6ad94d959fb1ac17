#pragma once

#include "engine/core/Vector.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One component of a prefab object: its registered type name and its fields as authored.
struct PrefabComponent {
  std::string type;
  nlohmann::json fields; // an object; empty when the prefab gives none
};

// One object of a prefab tree (see engine/prefab/README.md for the format).
struct PrefabNode {
  std::string name;
  bool active = true;
  Vector3 position;
  Vector3 rotation; // Euler degrees; the 2D world turns about z only
  Vector3 scale{1.0F, 1.0F, 1.0F};
  std::vector<PrefabComponent> components;
  std::vector<PrefabNode> children;
};

// A loaded prefab: an immutable object tree that Instantiate copies into the scene.
class Prefab {
public:
  // Reads a prefab document. A document that is not a JSON object is refused (null, logged
  // with `sourceName`); malformed parts (a component without a type, a child that is not an
  // object) are logged with their place in the tree and skipped.
  static std::shared_ptr<const Prefab> Parse(std::string_view json, const std::string& sourceName);
  // Reads the prefab at an asset path ("Prefab/Model/50000") from the resources folder.
  static std::shared_ptr<const Prefab> Load(std::string_view assetPath);

  const PrefabNode& Root() const { return mRoot; }
  const std::string& SourceName() const { return mSourceName; }

private:
  PrefabNode mRoot;
  std::string mSourceName; // asset path or file, for messages
};

} // namespace Engine
