/*
 * Checks that handles read as null once their target is destroyed, whether by DestroyPending or by
 * the end of the whole scene. Handles made from raw pointers, from other handles and through a
 * base type all have to go empty.
 */
#include "engine/core/Handle.h"

#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using Engine::Component;
using Engine::GameObject;
using Engine::Handle;
using Engine::Scene;

namespace {

struct Health : Component {
  int value = 10;
};

} // namespace

// Reading a handle after its object is gone must give null and never touch freed memory
// (the sanitizer build runs this too).
TEST(Handle, ReadsNullOnceTheObjectOrComponentIsDestroyed) {
  Scene scene;
  GameObject* object = scene.CreateGameObject("monster");
  Health* health = object->AddComponent<Health>();
  Handle<GameObject> objectHandle = object;
  Handle<Health> healthHandle = health;
  // Neither this handle nor the copy below is made from the raw pointer, yet both must notice the
  // end of the component.
  Handle<Component> asBase = healthHandle;
  Handle<Health> copy = healthHandle;

  ASSERT_EQ(healthHandle->value, 10);
  EXPECT_EQ(asBase.Get(), health);
  GameObject::Destroy(object);
  EXPECT_TRUE(objectHandle) << "still there until the end of the frame";
  scene.DestroyPending();
  EXPECT_EQ(objectHandle.Get(), nullptr);
  // Only the object was passed to Destroy; its component goes with it.
  EXPECT_EQ(healthHandle.Get(), nullptr);
  EXPECT_EQ(asBase.Get(), nullptr);
  EXPECT_FALSE(copy);
  EXPECT_TRUE(copy == nullptr);
}

TEST(Handle, EmptyHandlesAndHandlesThatOutliveTheScene) {
  Handle<GameObject> empty;
  EXPECT_FALSE(empty);
  Handle<GameObject> survivor;
  {
    // The scene ends before the handle does, so testing the handle afterwards must not depend on
    // the scene.
    Scene scene;
    survivor = scene.CreateGameObject("short-lived");
    EXPECT_TRUE(survivor);
  }
  EXPECT_FALSE(survivor);
  EXPECT_TRUE(survivor == empty);
}
