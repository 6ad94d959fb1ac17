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
  // What a prefab document may hold; beyond it the document is refused whole. The shipped
  // prefabs stay far below (the largest: 0.5 MB, 25 levels, 20,000 objects and arrays).
  static constexpr size_t MaxBytes = size_t{8} << 20U;
  static constexpr int MaxDepth = 64;              // nested objects and arrays
  static constexpr size_t MaxContainers = 250'000; // objects and arrays in the whole document
  static constexpr size_t MaxObjects = 50'000;     // game objects of the tree
  static constexpr size_t MaxComponents = 64;      // components of one object
  static constexpr double MaxScale = 1000.0;       // of each axis of a transform's scale

  // Reads a prefab document. A document that is not a JSON object or goes beyond the limits
  // above is refused (null, logged with `sourceName`); malformed parts (a component without a
  // type, a child that is not an object, a member of the wrong kind, a transform number out of
  // range) are logged with their place in the tree and skipped.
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
