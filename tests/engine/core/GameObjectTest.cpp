/*
 * Checks how components are looked up on an object, down through its children and up through its
 * parents. Each test builds a small tree in its own scene, adds empty components and compares the
 * pointers found with those that AddComponent returned. Inactive and destroyed targets are mixed
 * in to show when a search passes over them.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using Engine::Component;
using Engine::GameObject;
using Engine::Scene;

namespace {

// These types differ only in identity and inheritance: a SpriteRenderer is also found as a
// Renderer, while a Collider is neither.
struct Renderer : Component {};
struct SpriteRenderer : Renderer {};
struct Collider : Component {};

} // namespace

TEST(GameObject, FindsComponentsByTypeOnItselfAndBelow) {
  Scene scene;
  GameObject* root = scene.CreateGameObject("model");
  GameObject* body = root->CreateChild("Body");
  GameObject* hidden = body->CreateChild("Shadow");
  GameObject* weapon = root->CreateChild("Weapon");
  auto* rootSprite = root->AddComponent<SpriteRenderer>();
  root->AddComponent<Collider>();
  auto* bodySprite = body->AddComponent<SpriteRenderer>();
  auto* bodyPlain = body->AddComponent<Renderer>();
  auto* hiddenSprite = hidden->AddComponent<SpriteRenderer>();
  auto* weaponSprite = weapon->AddComponent<SpriteRenderer>();
  hidden->SetActive(false);

  EXPECT_EQ(root->GetComponent<Renderer>(), rootSprite) << "a derived type counts";
  EXPECT_EQ(root->GetComponent<Collider>(), root->GetComponents<Collider>().front());
  EXPECT_EQ(weapon->GetComponent<Collider>(), nullptr);
  // Components on one object come back in the order they were added, whichever derived type they
  // have.
  EXPECT_EQ(body->GetComponents<Renderer>(), (std::vector<Renderer*>{bodySprite, bodyPlain}));

  // Depth first in sibling order, inactive objects only when asked for.
  EXPECT_EQ(root->GetComponentsInChildren<SpriteRenderer>(),
            (std::vector<SpriteRenderer*>{rootSprite, bodySprite, weaponSprite}));
  // With true, the Shadow sprite appears between Body and Weapon, because Shadow is a child of
  // Body and is visited before Body's sibling.
  EXPECT_EQ(root->GetComponentsInChildren<SpriteRenderer>(true),
            (std::vector<SpriteRenderer*>{rootSprite, bodySprite, hiddenSprite, weaponSprite}));
  // The only Collider is on the root, above Body, and this search never goes up.
  EXPECT_EQ(body->GetComponentInChildren<Collider>(), nullptr);

  // A component destroyed at the end of the last frame is no longer found.
  GameObject::Destroy(bodySprite);
  // Destroy only marks the component; this call frees it. From here bodySprite must not be used,
  // and the search falls to the second Renderer on Body.
  scene.DestroyPending();
  EXPECT_EQ(body->GetComponent<Renderer>(), bodyPlain);
}

TEST(GameObject, FindsTheNearestComponentAmongItselfAndItsParents) {
  Scene scene;
  GameObject* model = scene.CreateGameObject("model");
  GameObject* body = model->CreateChild("Body");
  GameObject* collider = body->CreateChild("Collider");
  auto* modelRenderer = model->AddComponent<Renderer>();
  auto* colliderComponent = collider->AddComponent<Collider>();
  // Neither Collider nor Body has a Renderer yet, so the search climbs two levels.
  EXPECT_EQ(collider->GetComponentInParent<Renderer>(), modelRenderer);
  EXPECT_EQ(collider->GetComponentInParent<Collider>(), colliderComponent) << "itself first";
  EXPECT_EQ(body->GetComponentInParent<Collider>(), nullptr) << "children are not searched";
  auto* bodyRenderer = body->AddComponent<SpriteRenderer>();
  EXPECT_EQ(collider->GetComponentInParent<Renderer>(), bodyRenderer) << "the nearest wins";
  // Body stays in the tree, so the search has to go on past it to the model and not end there.
  body->SetActive(false);
  EXPECT_EQ(collider->GetComponentInParent<Renderer>(), modelRenderer) << "inactive objects are passed over";
  EXPECT_EQ(collider->GetComponentInParent<Renderer>(true), bodyRenderer);
}
