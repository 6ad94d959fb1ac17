#include "engine/prefab/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"

#include <deque>
#include <functional>
#include <vector>

namespace Engine {

namespace {

struct Pending {
  GameObject* object;
  const PrefabNode* node;
};

// Creates the objects (all inactive while being built) depth first.
void BuildObjects(Scene& scene, const PrefabNode& node, GameObject* object, std::vector<Pending>& built) {
  object->transform().SetLocalPosition(node.position);
  object->transform().SetLocalEulerAngles(node.rotation);
  object->transform().SetLocalScale(node.scale);
  built.push_back({object, &node});
  for (const auto& child : node.children) {
    GameObject* childObject = scene.CreateGameObject(child.name, object);
    childObject->SetActive(false);
    BuildObjects(scene, child, childObject, built);
  }
}

} // namespace

GameObject* Instantiate(const Prefab& prefab, GameObject* parent, Scene* scene) {
  if (scene == nullptr)
    scene = parent != nullptr ? &parent->GetScene() : Scene::Current();
  if (scene == nullptr) {
    Log::ErrorF("prefab {}: no scene to copy it into", prefab.SourceName());
    return nullptr;
  }
  const PrefabNode& rootNode = prefab.Root();
  GameObject* root = scene->CreateGameObject(rootNode.name, parent);
  root->SetActive(false);
  std::vector<Pending> built;
  BuildObjects(*scene, rootNode, root, built);

  std::vector<std::function<void()>> deferred;
  // Contexts stay alive (at fixed addresses) until the deferred bindings have run, so a
  // binding may use the context its component was read with.
  std::deque<PrefabContext> contexts;
  for (const auto& [object, node] : built) {
    for (const auto& component : node->components) {
      const PrefabFactory* factory = PrefabRegistry::Find(component.type);
      if (factory == nullptr) {
        Log::ErrorF(
            "prefab {}: object \"{}\" names the unknown component type \"{}\"; register it at start-up "
            "or fix the name",
            prefab.SourceName(), object->Name(), component.type);
        continue;
      }
      PrefabContext& context = contexts.emplace_back(*root, *object, prefab.SourceName(), deferred);
      const PrefabFields::ReadingPlace place(prefab.SourceName(), object->Name());
      (*factory)(*object, component.fields, context);
    }
  }
  for (auto& bind : deferred)
    bind();
  // Children take their authored flags; the root's own flag wakes the whole tree.
  for (const auto& [object, node] : built)
    if (object != root)
      object->SetActive(node->active);
  root->SetActive(rootNode.active);
  return root;
}

} // namespace Engine
