// A prefab document (a view template, a model, an effect): the tree reader, then a copy of what
// it accepts under an interface canvas, with the engine's, the interface's and the animation
// components reading their fields.

#include "engine/anim/AnimationComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "fuzz/FuzzInput.h"

#include <cmath>
#include <string>

namespace {

// What the reader promises of a tree it accepts; counts its objects.
bool WithinLimits(const Engine::PrefabNode& node, size_t& objects) {
  ++objects;
  const auto finite = [](const Engine::Vector3& v, double limit) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::abs(v.x) <= limit &&
           std::abs(v.y) <= limit && std::abs(v.z) <= limit;
  };
  if (node.components.size() > Engine::Prefab::MaxComponents || !finite(node.position, 1e6) ||
      !finite(node.rotation, 1e6) || !finite(node.scale, Engine::Prefab::MaxScale)) {
    return false;
  }
  for (const auto& child : node.children) {
    if (!WithinLimits(child, objects)) {
      return false;
    }
  }
  return objects <= Engine::Prefab::MaxObjects;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput::QuietLog();
  static const bool registered = [] {
    Engine::RegisterEngineComponents();
    Engine::RegisterUiComponents();
    Engine::RegisterAnimationComponents();
    return true;
  }();
  (void)registered;
  const auto prefab = Engine::Prefab::Parse(FuzzInput::Text(data, size), "fuzz");
  if (!prefab) {
    return 0;
  }
  size_t objects = 0;
  if (!WithinLimits(prefab->Root(), objects)) {
    __builtin_trap(); // accepted beyond the limits
  }
  Engine::Scene scene("Fuzz");
  Engine::GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddRectTransform();
  canvas->AddComponent<Engine::Canvas>();
  if (Engine::Instantiate(*prefab, canvas, &scene) == nullptr) {
    __builtin_trap(); // an accepted prefab always makes a copy
  }
  return 0;
}
